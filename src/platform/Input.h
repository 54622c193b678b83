#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/KeyBindings.h"
#include "platform/Math.h"

namespace platform {

// What the player touched last, so that hints name the keys or the pad's buttons.
enum class InputDevice { Keyboard, Pad };

// One pointer: the mouse, or one finger on a touch screen.
struct Pointer {
    int id = 0;
    Vec2 position;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // came up this frame
};

// Keys and the pointers for the current frame. The front end feeds events before the frame;
// what happened "this frame" is cleared when the frame ends.
//
// Each finger is a pointer of its own, so two thumbs on two buttons both press them; the mouse
// (and the QA driver and the bot, which stand in for it) is the one pointer kMouse.
//
// A frame sees at most one press per pointer: a press that comes after this frame's release of
// the same pointer (a second quick tap within one frame) waits, with what follows it, for the
// next frame. So a drag that ends in a frame ends where its own finger left, and the next touch
// starts cleanly one frame later.
class Input {
public:
    static constexpr int kMouse = 0;
    static constexpr int kNoPointer = -1;

    InputDevice lastDevice = InputDevice::Keyboard;
    // The keyboard keys chosen for the game's keys; the window reads a key press through them.
    KeyBindings bindings;

    // Keys are named by the text they type ("1" ... "6", "space", "escape").
    void PressKey(const std::string& key);
    bool GetKeyDown(const std::string& key) const;

    void PointerDown(Vec2 screenPosition) { PointerDown(kMouse, screenPosition); }
    void PointerMove(Vec2 screenPosition) { PointerMove(kMouse, screenPosition); }
    void PointerUp(Vec2 screenPosition) { PointerUp(kMouse, screenPosition); }
    void PointerDown(int id, Vec2 screenPosition);
    void PointerMove(int id, Vec2 screenPosition);
    void PointerUp(int id, Vec2 screenPosition);

    // The mouse's state.
    Vec2 PointerPosition() const { return Mouse().position; }
    bool PointerHeld() const { return Mouse().held; }
    bool PointerPressedThisFrame() const { return Mouse().pressed; }
    bool PointerReleasedThisFrame() const { return Mouse().released; }

    // Every pointer held or touched this frame (the mouse always among them), in the order they
    // first went down.
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    // Null once the pointer has lifted and its frame is over.
    const Pointer* FindPointer(int id) const;
    // The pointer whose press the router is delivering, so that a drag can keep to its own
    // finger; kNoPointer for a press made without one (the QA driver's tap).
    int pressing = kMouse;

    // The window lost the focus this frame: a game pauses, as a phone game does when sent away.
    void LoseFocus() { focusLost_ = true; }
    bool FocusLostThisFrame() const { return focusLost_; }
    // Screen size in pixels, for turning pointer positions into canvas and world positions.
    Vec2 screenSize{1920, 1080};
    // The smallest side, in screen pixels, that a finger can hit reliably; the router grows
    // smaller targets to it. 0 (a mouse, a large screen) keeps targets as drawn.
    float minimumTarget = 0;

    void EndFrame();

private:
    enum class PointerEvent { Down, Move, Up };
    struct Waiting {
        PointerEvent event;
        int id;
        Vec2 at;
    };
    // True when the event must wait for a later frame (it was queued).
    bool Defer(PointerEvent event, int id, Vec2 at);
    Pointer& Slot(int id);
    const Pointer& Mouse() const { return pointers_.front(); }

    std::vector<std::string> keysDown_;
    std::deque<Waiting> waiting_;
    std::vector<Pointer> pointers_{Pointer{}};
    bool focusLost_ = false;
};

}  // namespace platform
