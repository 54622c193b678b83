#pragma once
#include "platform/Component.h"

// Removes a one-shot effect object `timer` seconds after it starts.
class DestroyEffect : public platform::Component {
public:
    float timer = 0;

    void Start() override;
    void Despawn();
};
