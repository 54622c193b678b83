#pragma once
#include <string>

#include "core/Caption.h"
#include "platform/Component.h"

// A label on the same object that says, in the game's language, that assist mode is on, and is
// empty while it is off; it follows the option and the language from one frame to the next.
class AssistNote : public platform::Component {
public:
    Caption caption;

    void OnEnable() override { Update(); }
    void Update() override;
};
