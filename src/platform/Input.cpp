/*
 * Turns pointer and key events into the state that one frame reads. An event either changes its
 * pointer's slot at once or, when Defer says so, joins a queue that EndFrame plays back for the
 * next frame. EndFrame must therefore run after everything that reads the frame's presses and
 * releases.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace platform {

void Input::PressKey(const std::string& key) {
    keysDown_.push_back(key);
}

bool Input::GetKeyDown(const std::string& key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

const Pointer* Input::FindPointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

Pointer& Input::Slot(int id) {
    auto found = std::find_if(pointers_.begin(), pointers_.end(),
                              [id](const Pointer& p) { return p.id == id; });
    if (found != pointers_.end()) return *found;
    Pointer& fresh = pointers_.emplace_back();
    fresh.id = id;
    return fresh;
}

bool Input::Defer(PointerEvent event, int id, Vec2 at) {
    const Pointer* pointer = FindPointer(id);
    bool secondTouch = event == PointerEvent::Down && pointer && pointer->released;
    // Once one event of a pointer waits, its later ones wait too, or a move or lift would overtake
    // the press it belongs to. Other pointers are not held up.
    bool queued = std::any_of(waiting_.begin(), waiting_.end(),
                              [id](const Waiting& w) { return w.id == id; });
    if (!secondTouch && !queued) return false;
    waiting_.push_back({event, id, at});
    return true;
}

void Input::PointerDown(int id, Vec2 screenPosition) {
    if (Defer(PointerEvent::Down, id, screenPosition)) return;
    Pointer& p = Slot(id);
    p.position = screenPosition;
    p.held = true;
    p.pressed = true;
}

void Input::PointerMove(int id, Vec2 screenPosition) {
    if (Defer(PointerEvent::Move, id, screenPosition)) return;
    Slot(id).position = screenPosition;
}

void Input::PointerUp(int id, Vec2 screenPosition) {
    if (Defer(PointerEvent::Up, id, screenPosition)) return;
    Pointer& p = Slot(id);
    p.position = screenPosition;
    p.held = false;
    p.released = true;
}

// The mouse is the first entry from the start and is never erased, which Mouse() relies on when it
// takes the front.
void Input::EndFrame() {
    keysDown_.clear();
    focusLost_ = false;
    // A lifted finger is gone; the mouse stays where it was left.
    std::erase_if(pointers_, [](const Pointer& p) { return p.id != kMouse && !p.held; });
    for (Pointer& p : pointers_) p.pressed = p.released = false;
    // Replayed through the same doors, so a third touch in the frame waits once more. A fresh
    // queue takes storage, so a frame with nothing waiting makes none.
    if (waiting_.empty()) return;
    // The queue is emptied before the replay because Defer searches it: old entries left there
    // would send each event back to waiting. With down, up, down, up from one finger in a frame,
    // the first pair applies at once and the second becomes the next frame's press and release.
    for (auto [event, id, at] : std::exchange(waiting_, {})) {
        if (event == PointerEvent::Down) PointerDown(id, at);
        if (event == PointerEvent::Move) PointerMove(id, at);
        if (event == PointerEvent::Up) PointerUp(id, at);
    }
}

}  // namespace platform
