#pragma once
#include "platform/Component.h"

// Who made the game, with their links.
class ScreenCredits : public platform::Component {
public:
    void Open();
    void Close();
};
