#pragma once
#include "platform/Component.h"

// The speed button: time scale 1.8 while on; the space bar toggles it when not paused.
class SpeedBtn : public platform::Component {
public:
    bool isSpeed = false;
    platform::GameObject* Icon = nullptr;  // shown at normal speed
    platform::GameObject* key = nullptr;

    void Awake() override;  // binds the tap to ChangeSpeed
    void Init();
    void ChangeSpeed();
    void ResetSpeed();
    void Update() override;
};
