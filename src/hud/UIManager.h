/*
 * Declares the HUD side of the level's view: pointers to the parts of the battle screen, and the
 * overrides through which the level drives them. Init comes first, because it fetches the game
 * state and prepares the parts.
 */
#pragma once
#include "battle/LevelView.h"
#include "platform/Component.h"
#include "platform/Image.h"

// Pointers need no full types, so the part headers are included only where their methods are
// called.
class GameManager;
class AttackBar;
class Progress;
class HPController;
class StageClear;
class SpeedBtn;
class PauseScreen;

// The battle HUD controller: what the level shows of itself.
class UIManager : public LevelView {
public:
    // Null until Init finds the game manager.
    GameManager* GM = nullptr;
    AttackBar* attackBar = nullptr;
    Progress* progress = nullptr;
    platform::GameObject* progressObj = nullptr;
    platform::GameObject* bossHpObj = nullptr;
    platform::Image* line = nullptr;  // the boss bar's fill
    HPController* hpController = nullptr;
    StageClear* stageClear = nullptr;
    platform::GameObject* coffeObject = nullptr;
    platform::Image* coffeLine = nullptr;
    SpeedBtn* speedBtn = nullptr;
    platform::Ref<PauseScreen> pauseScreen;

    void Init() override;
    void UpdateProgress(float n) override;
    void Init_To_Boss() override;
    void UpdateBossHP(float n) override;
    void UpdateHP(float n) override;
    void ResetSpeed() override;
    void ShowStageClear(int stage) override;
    void OpenPause() override;
    void Update() override;  // escape opens the pause screen

private:
    platform::Routine CoffeeTimer();
    void EndCoffee();
};
