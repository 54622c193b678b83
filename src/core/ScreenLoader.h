#pragma once
#include "platform/Component.h"
#include "platform/Slider.h"

class GameManager;
class SceneFlow;

// The loading screen: five start-up steps `t` seconds apart with a bar, then the first scene.
class ScreenLoader : public platform::Component {
public:
    platform::Slider* slider = nullptr;
    GameManager* GM = nullptr;  // the record and the flow outlive the loader's scene

    void Start() override;

private:
    platform::Routine LoadData();
    void SetBar(float value);
    SceneFlow* flow = nullptr;  // outlives the loader's scene too
    float t = 0.3f;             // seconds between two steps
};
