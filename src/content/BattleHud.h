#pragma once
#include "platform/Engine.h"

class UIManager;
class PauseScreen;
class BtnAttack;

namespace content {

// What the battle scene wires to the level manager and the fighters.
struct BattleHud {
    UIManager* uiManager = nullptr;
    PauseScreen* pauseScreen = nullptr;
    BtnAttack* btnLeg = nullptr;
    BtnAttack* btnPistol = nullptr;
    BtnAttack* btnPaws = nullptr;
    BtnAttack* btnMachinegun = nullptr;
    BtnAttack* btnGrenade = nullptr;
    BtnAttack* btnFlame = nullptr;
};

// The battle HUD canvas "HudCanvas": health, coffee, progress and boss bars, speed and pause
// buttons, the attack bar, the stage banner and the pause dialog.
BattleHud BuildBattleHud(platform::Engine& engine);

}  // namespace content
