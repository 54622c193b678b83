#pragma once
#include "platform/Component.h"
#include "platform/UiEvent.h"

// What the battle shows of itself on the HUD, so that the battle need not include the HUD: the
// level's start, the boss's arrival, the kills, the fighters' health, the won stage, the pause.
class LevelView : public platform::Component {
public:
    // The coffee's boost has run out on the HUD's timer; the hero listens.
    platform::UiEvent<> onCoffeeOver;

    virtual void Init() = 0;
    virtual void Init_To_Boss() = 0;
    virtual void UpdateProgress(float n) = 0;
    virtual void UpdateBossHP(float n) = 0;
    virtual void UpdateHP(float n) = 0;
    virtual void ResetSpeed() = 0;
    virtual void ShowStageClear(int stage) = 0;
    virtual void OpenPause() = 0;
};
