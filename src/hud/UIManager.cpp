/*
 * Passes the level's calls on to the HUD parts, each of which may be absent and is then skipped.
 * Init finds the game state, sets the starting look and, if a coffee boost is active, starts the
 * routine that drains its bar once a second. The routine ends through EndCoffee, which tells the
 * listeners. Update only asks the level to pause; the screen itself opens through OpenPause.
 */
#include "hud/UIManager.h"

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "hud/AttackBar.h"
#include "hud/HPController.h"
#include "hud/PauseScreen.h"
#include "hud/Progress.h"
#include "hud/SpeedBtn.h"
#include "hud/StageClear.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"

using platform::Routine;
using platform::WaitSeconds;

namespace {
void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UIManager::Init() {
    GM = GameManager::instance;
    if (!GM) return;
    Show(progressObj, true);
    Show(bossHpObj, false);
    if (attackBar) attackBar->Init();
    if (progress) progress->Init(GM->curStage, GM->curLevel);
    if (hpController) hpController->Init();
    if (stageClear) stageClear->gameObject->SetActive(false);
    Show(coffeObject, GM->isCoffee);
    // Started only past the null check above, so the routine and EndCoffee use GM unchecked.
    if (GM->isCoffee) StartRoutine("CoffeeTimer", CoffeeTimer());
    if (speedBtn) speedBtn->Init();
}

void UIManager::UpdateProgress(float n) {
    if (progress) progress->UpdateProgress(n);
}

void UIManager::Init_To_Boss() {
    Show(progressObj, false);
    Show(bossHpObj, true);
    UpdateBossHP(1);
}

void UIManager::UpdateBossHP(float n) {
    if (line) line->fillAmount = n;
}

void UIManager::UpdateHP(float n) {
    if (hpController) hpController->UpdateHP(n);
}

void UIManager::ResetSpeed() {
    if (speedBtn) speedBtn->ResetSpeed();
}

void UIManager::ShowStageClear(int stage) {
    if (stageClear) stageClear->Play(stage);
}

void UIManager::OpenPause() {
    if (pauseScreen) pauseScreen->Open();
}

// Escape, or the window losing the focus, asks the level manager for the pause screen, as its
// button does; nothing while paused.
void UIManager::Update() {
    const platform::Input& input = *GetEngine().input;
    // Pausing sets the time scale to 0, so this keeps a second Escape from asking again.
    if (platform::Time::timeScale() <= 0) return;
    if (!input.GetKeyDown("escape") && !input.FocusLostThisFrame()) return;
    if (LevelManager* level = Battle::Level()) level->Pause();
}

// The first second goes at once; the boost's time left lives in the game state.
Routine UIManager::CoffeeTimer() {
    for (;;) {
        // From 3 of 3 the bar shows 2/3, 1/3 and 0, ending after two waits.
        GM->coffeeCurTime -= 1;
        if (coffeLine) coffeLine->fillAmount = GM->coffeeCurTime / GM->coffeeMaxTime;
        if (GM->coffeeCurTime <= 0) break;
        co_await WaitSeconds{1};
    }
    EndCoffee();
}

void UIManager::EndCoffee() {
    Show(coffeObject, false);
    // Cleared before the listeners run, so they already find the boost over.
    GM->isCoffee = false;
    onCoffeeOver.Invoke();
}
