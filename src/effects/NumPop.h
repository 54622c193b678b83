#pragma once
#include "platform/Component.h"
#include "platform/TextRenderer.h"

// Writes the number on a flying damage number.
class NumPop : public platform::Component {
public:
    platform::TextRenderer* txt = nullptr;

    void Init(int number);
};
