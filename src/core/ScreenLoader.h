#pragma once
#include "platform/Component.h"
#include "platform/Slider.h"

class GameManager;

// The loading screen: five start-up steps `t` seconds apart with a bar, then the first scene.
class ScreenLoader : public platform::Component {
public:
    platform::Slider* slider = nullptr;
    GameManager* GM = nullptr;
    float t = 0.3f;

    void Start() override;

private:
    platform::Routine LoadData();
    void SetBar(float value);
};
