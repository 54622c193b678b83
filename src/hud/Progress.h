#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// The level progress marker and its stage-and-level label.
class Progress : public platform::Component {
public:
    platform::GameObject* point1 = nullptr;
    platform::GameObject* point2 = nullptr;
    platform::GameObject* icon = nullptr;
    float distance = 0;
    platform::Text* stageTxt = nullptr;

    void Init(int stage, int lvl);
    void UpdateProgress(float n);
};
