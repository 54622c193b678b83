#pragma once
#include "platform/Component.h"
#include "platform/TextRenderer.h"

// Writes the number on a flying damage number.
class NumPop : public platform::Component {
public:
    platform::TextRenderer* txt = nullptr;
    // Written after the number, so that a critical hit reads as one without its colour.
    const char* mark = "";

    void Init(int number);
};
