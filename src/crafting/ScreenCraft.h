#pragma once
#include <string>

#include "platform/Component.h"

class PlayerController;

// The crafting screen: the hero's equipment pages and their cells.
class ScreenCraft : public platform::Component {
public:
    platform::Ref<PlayerController> player;  // the home hero figure, set by the home builder
    std::string type;                        // "head", "body", "weapon"; "" while closed
    void Init();
    void Open(const std::string& _type);
    void Close();    // writes the working copies back; the home scene then saves
    void Restore();  // after the safe adds items
};
