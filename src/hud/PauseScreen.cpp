/*
 * Stops the battle behind the pause dialog and starts it again. Open sets the time scale to 0 and
 * Continue returns it to 1, and each switches the music and tells the game manager. Exit hands the
 * way home to the level, if there is one.
 */
#include "hud/PauseScreen.h"

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "platform/Time.h"

namespace {
constexpr int kPauseMusic = 0;
constexpr int kBattleMusic = 1;

SoundManager* Sound() {
    // Null without a manager, in which case clicks and music are skipped.
    return GameManager::instance ? GameManager::instance->SM.Get() : nullptr;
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
    if (GameManager::instance) GameManager::instance->GameplayStop();
    platform::Time::SetTimeScale(0);
}

void PauseScreen::Continue() {
    platform::Time::SetTimeScale(1);
    Click();
    Music(kBattleMusic);
    gameObject->SetActive(false);
    if (GameManager::instance) GameManager::instance->GameplayStart();
}

void PauseScreen::Exit() {
    Click();
    if (LevelManager* level = Battle::Level()) level->ExitToHome();
}
