#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// The "STAGE n" banner shown when a stage is cleared.
class StageClear : public platform::Component {
public:
    platform::Text* txt = nullptr;
    platform::GameObject* line = nullptr;  // the stripe that grows in

    void Play(int n);
};
