#pragma once
#include <string>

#include "platform/Component.h"

namespace platform {

class Text;

// A hint beside a control that names its key, or the pad's button for it once a pad was the
// last thing the player touched. A phone has neither: there the hint hides itself. With an
// `action` (a game's key, "1" or "space") it names the keyboard key the player chose for it.
class KeyHint : public Component {
public:
    Text* text = nullptr;
    std::string keyLabel;
    std::string padLabel;
    std::string action;

    void Start() override;
    void Update() override;

private:
    float fontSize_ = 0;
};

}  // namespace platform
