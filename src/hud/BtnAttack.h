#pragma once
#include <string>

#include "battle/SuperAttackName.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/UiEvent.h"

class GameManager;

// One special-attack button: ready, ordered (tapped, empty), reloading, or blocked for the battle.
class BtnAttack : public platform::Component {
public:
    GameManager* GM = nullptr;
    SuperAttackName attackName = SuperAttackName::Leg;
    platform::Image* iconOn = nullptr;  // fill fraction shows readiness
    bool isAvaliable = true;
    platform::GameObject* key = nullptr;  // the keyboard-hint badge
    // The attack is ordered (a tap while ready).
    platform::UiEvent<SuperAttackName> onOrder;

    void Awake() override;  // binds the tap to Action
    void Init();
    void Action();
    void StartReload();
    void Block();
    void Reload();
    // "ready", "ordered", "reloading" or "blocked", for the QA driver.
    std::string Describe() const override;

private:
    platform::Routine MyTimer();
    bool Unlocked() const;
    void Order();
    bool blocked_ = false;
    float curTime = 0;
    float maxTime = 5;
};
