#pragma once
#include <optional>
#include <string>

#include "platform/Engine.h"

// What the bot reads off the home scene: the state of its controller (the screen open).
namespace HomeView {
// The home controller's state, or nothing when the home is not on screen.
std::optional<std::string> State(const platform::Engine& engine);
}  // namespace HomeView
