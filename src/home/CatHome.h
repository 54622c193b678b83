#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"

class SceneHome;

// The cat asleep in the room once it has joined the story; a tap wakes it to eat, and the eating
// clip ends by putting it back to sleep.
class CatHome : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    bool isSleep = false;
    platform::Ref<SceneHome> sceneHome;

    void Awake() override;  // binds the clip's StartSleep event
    void Start() override;
    void OnPointerDown() override;
    void StartSleep();

    std::string Describe() const override { return isSleep ? "isSleep=true" : "isSleep=false"; }
};
