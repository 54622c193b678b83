/*
 * Switches the time scale between normal and fast. A tap and the space bar both go through
 * ChangeSpeed, which needs the level's permission, while ResetSpeed restores normal speed
 * unconditionally.
 */
#include "hud/SpeedBtn.h"

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace {
constexpr float kFast = 1.8f;
}

void SpeedBtn::Awake() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.AddListener([this] { ChangeSpeed(); });
}

void SpeedBtn::Init() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->isMobile && key) key->SetActive(false);
}

void SpeedBtn::ChangeSpeed() {
    LevelManager* level = Battle::Level();
    // Without a level or its permission, a press changes nothing.
    if (!level || !level->isSpeedAvailable) return;
    if (isSpeed) {
        ResetSpeed();
        return;
    }
    platform::Time::SetTimeScale(kFast);
    isSpeed = true;
    if (Icon) Icon->SetActive(false);
}

void SpeedBtn::ResetSpeed() {
    platform::Time::SetTimeScale(1);
    isSpeed = false;
    if (Icon) Icon->SetActive(true);
}

// Space toggles the speed; nothing while paused.
void SpeedBtn::Update() {
    // While paused the scale is 0, and a toggle would set it to 1 or 1.8 and unfreeze the battle.
    if (platform::Time::timeScale() > 0 && GetEngine().input->GetKeyDown("space")) ChangeSpeed();
}
