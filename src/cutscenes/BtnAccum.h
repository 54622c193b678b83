#pragma once
#include "platform/Component.h"

// One tile of the wiring grid. `state` is its rotation as a clock position: 0, 3, 6 or 9, a
// quarter turn clockwise per step.
class BtnAccum : public platform::Component {
public:
    static constexpr float kTurnTime = 0.3f;
    static constexpr int kTurnSound = 42;

    int state = 0;
    bool isAvaliable = true;
    int id = 0;

    void OnPointerDown() override;
    std::string Describe() const override;

    void Init();
    void Move(int n);

private:
    void TurnTo(int n);
};
