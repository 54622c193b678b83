#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace platform {

void Input::PressKey(const std::string& key) { keysDown_.push_back(key); }

bool Input::GetKeyDown(const std::string& key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

bool Input::Defer(PointerEvent event, Vec2 at) {
    bool secondTouch = event == PointerEvent::Down && released_;
    if (!secondTouch && waiting_.empty()) return false;
    waiting_.push_back({event, at});
    return true;
}

void Input::PointerDown(Vec2 screenPosition) {
    if (Defer(PointerEvent::Down, screenPosition)) return;
    position_ = screenPosition;
    held_ = true;
    pressed_ = true;
}

void Input::PointerMove(Vec2 screenPosition) {
    if (Defer(PointerEvent::Move, screenPosition)) return;
    position_ = screenPosition;
}

void Input::PointerUp(Vec2 screenPosition) {
    if (Defer(PointerEvent::Up, screenPosition)) return;
    position_ = screenPosition;
    held_ = false;
    released_ = true;
}

void Input::EndFrame() {
    keysDown_.clear();
    pressed_ = false;
    released_ = false;
    focusLost_ = false;
    // Replayed through the same doors, so a third touch in the frame waits once more. A fresh
    // queue takes storage, so a frame with nothing waiting makes none.
    if (waiting_.empty()) return;
    for (auto [event, at] : std::exchange(waiting_, {})) {
        if (event == PointerEvent::Down) PointerDown(at);
        if (event == PointerEvent::Move) PointerMove(at);
        if (event == PointerEvent::Up) PointerUp(at);
    }
}

}  // namespace platform
