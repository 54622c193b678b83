#pragma once
#include "platform/Component.h"

// The controller of "Stage_1", where the settings' reset-and-restart button lands: the reset game
// starts again from the intro, as a fresh game does.
class SceneRestart : public platform::Component {
public:
    static constexpr float kToIntro = 0.1f;

    void Awake() override;
    void Start() override;
};
