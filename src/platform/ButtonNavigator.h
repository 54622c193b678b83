#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {

class Button;
class Engine;

// A pad's way across whatever screen is up: a focus that moves between the buttons a player could
// tap there (active, interactable, and frontmost at their own centre, so nothing under an open
// dialog), and presses the focused one as a tap would. Any canvas's buttons take part; a screen
// needs nothing of its own.
class ButtonNavigator {
public:
    explicit ButtonNavigator(Engine& engine) : engine_(engine) {}

    // Moves the focus to the nearest tappable button that way (canvas directions, y up); with no
    // focus yet, it goes to the first one, the top left. False when there is none to go to.
    bool Move(Vec2 direction);
    // Taps the focused button at the next frame's pointer routing; false with no focus.
    bool Confirm();
    // The focused button while it can still be tapped; a focus whose button went away is dropped.
    Button* Focused();
    void Clear();

private:
    void FocusOn(Button* button);
    Engine& engine_;
    Ref<Button> focused_;
};

}  // namespace platform
