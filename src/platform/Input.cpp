#include "platform/Input.h"

#include <algorithm>

namespace platform {

void Input::PressKey(const std::string& key) { keysDown_.push_back(key); }

bool Input::GetKeyDown(const std::string& key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Input::PointerDown(Vec2 screenPosition) {
    position_ = screenPosition;
    held_ = true;
    pressed_ = true;
}

void Input::PointerMove(Vec2 screenPosition) { position_ = screenPosition; }

void Input::PointerUp(Vec2 screenPosition) {
    position_ = screenPosition;
    held_ = false;
    released_ = true;
}

void Input::EndFrame() {
    keysDown_.clear();
    pressed_ = false;
    released_ = false;
}

}  // namespace platform
