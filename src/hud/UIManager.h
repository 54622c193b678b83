/*
 * Declares the HUD controller, whose widget pointers start null and are set from outside, and
 * whose Init has to run before the other calls.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Image.h"

class GameManager;
class AttackBar;
class Progress;
class HPController;
class StageClear;
class SpeedBtn;

// The battle HUD controller.
class UIManager : public platform::Component {
public:
    // Taken from GameManager::instance by Init; if that is null, Init returns before touching a
    // widget.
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

    void Init();
    void UpdateProgress(float n);
    void Init_To_Boss();
    // The share of the bar to fill, 1 being full; it is passed on unclamped.
    void UpdateBossHP(float n);
    void ResetSpeed();
    void Update() override;  // escape opens the pause screen

private:
    platform::Routine CoffeeTimer();
    void EndCoffee();
};
