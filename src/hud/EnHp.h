#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// The little health bar over an enemy.
class EnHp : public platform::Component {
public:
    platform::GameObject* stripe = nullptr;
    platform::Vec2 scale{1, 1};

    void UpdateHp(float n);
};
