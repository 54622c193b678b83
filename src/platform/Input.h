#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

// What the player touched last, so that hints name the keys or the pad's buttons.
enum class InputDevice { Keyboard, Pad };

// Keys and the pointer (mouse or one touch) for the current frame. The front end feeds events
// before the frame; what happened "this frame" is cleared when the frame ends.
//
// A frame sees at most one touch: a press that comes after this frame's release (a second quick
// tap within one frame) waits, with what follows it, for the next frame. So a drag that ends in a
// frame ends where its own finger left, and the next touch starts cleanly one frame later.
class Input {
public:
    InputDevice lastDevice = InputDevice::Keyboard;

    // Keys are named by the text they type ("1" ... "6", "space", "escape").
    void PressKey(const std::string& key);
    bool GetKeyDown(const std::string& key) const;

    void PointerDown(Vec2 screenPosition);
    void PointerMove(Vec2 screenPosition);
    void PointerUp(Vec2 screenPosition);
    Vec2 PointerPosition() const { return position_; }
    bool PointerHeld() const { return held_; }
    bool PointerPressedThisFrame() const { return pressed_; }
    bool PointerReleasedThisFrame() const { return released_; }
    // The window lost the focus this frame: a game pauses, as a phone game does when sent away.
    void LoseFocus() { focusLost_ = true; }
    bool FocusLostThisFrame() const { return focusLost_; }
    // Screen size in pixels, for turning pointer positions into canvas and world positions.
    Vec2 screenSize{1920, 1080};

    void EndFrame();

private:
    enum class PointerEvent { Down, Move, Up };
    struct Waiting {
        PointerEvent event;
        Vec2 at;
    };
    // True when the event must wait for a later frame (it was queued).
    bool Defer(PointerEvent event, Vec2 at);

    std::vector<std::string> keysDown_;
    std::deque<Waiting> waiting_;
    Vec2 position_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool focusLost_ = false;
};

}  // namespace platform
