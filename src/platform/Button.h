#pragma once
#include "platform/UiEvent.h"
#include "platform/Widget.h"

namespace platform {

// A pressable control. Its look is an Image on the same object or below; a press on any raycast
// target on or under the button's object reaches the button.
class Button : public Widget {
public:
    bool interactable = true;
    bool focused = false;  // a pad's focus is on it (ButtonNavigator); the window rings it
    // Escape (a pad's start) presses it while it can be tapped: a screen's close, a question's
    // No, a pause's continue (ButtonNavigator::Back).
    bool cancel = false;
    UiEvent<> onClick;

    // Runs the click listeners, unless the button is not interactable.
    void Click();
};

}  // namespace platform
