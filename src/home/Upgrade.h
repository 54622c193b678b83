#pragma once
#include "platform/Component.h"

// The upgrade screen and its rows.
class Upgrade : public platform::Component {
public:
    void Init();  // once the first stage is behind the player
    void Open();  // hiding is the home scene's SetActive(false)
};
