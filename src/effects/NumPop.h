#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Writes the number on a flying damage number.
class NumPop : public platform::Component {
public:
    platform::Text* txt = nullptr;

    void Init(int number);
};
