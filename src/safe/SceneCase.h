#pragma once
#include "platform/Component.h"

class SceneHome;

// The safe: its wheels, its code and what it gives.
class SceneCase : public platform::Component {
public:
    platform::Ref<SceneHome> sceneHome;  // set by the home builder
    void Init();
    void Open();
    void Reward();  // the rewarded video for the safe finished
    void Exit();    // its back button; ends in the home scene's CloseCase
};
