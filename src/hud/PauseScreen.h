#pragma once
#include "platform/Component.h"

// The pause dialog: the battle freezes at time scale 0 while it is open.
class PauseScreen : public platform::Component {
public:
    void Open();
    void Continue();
    void Exit();
};
