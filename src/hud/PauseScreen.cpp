/*
 * Freezes and resumes the battle around the pause panel by setting the time scale to 0 and back to
 * 1. Open and Continue mirror each other in music and in the gameplay stop and start; Exit hands
 * over to the level.
 */
#include "hud/PauseScreen.h"

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "platform/Time.h"

namespace {
constexpr int kPauseMusic = 0;
constexpr int kBattleMusic = 1;

SoundManager* Sound() {
    // Without a GameManager the screen stays silent.
    return GameManager::instance ? SoundManager::instance : nullptr;
}

void Click() {
    if (SoundManager* sm = Sound()) sm->Click();
}

void Music(int slot) {
    if (SoundManager* sm = Sound()) sm->PlayMusic(slot, true);
}
}  // namespace

void PauseScreen::Open() {
    gameObject->SetActive(true);
    Click();
    Music(kPauseMusic);
    if (BattleState* battle = Battle::State()) battle->GameplayStop();
    platform::Time::SetTimeScale(0);
}

void PauseScreen::Continue() {
    platform::Time::SetTimeScale(1);
    Click();
    Music(kBattleMusic);
    gameObject->SetActive(false);
    if (BattleState* battle = Battle::State()) battle->GameplayStart();
}

void PauseScreen::Exit() {
    Click();
    if (LevelManager* level = Battle::Level()) level->ExitToHome();
}
