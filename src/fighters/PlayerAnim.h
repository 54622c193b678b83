#pragma once
#include "platform/Component.h"

// The receiver of the clip-end event on hero figures that play the hero's clips without a
// controller.
class PlayerAnim : public platform::Component {
public:
    void Awake() override;
    void EndAnimation() {}
};
