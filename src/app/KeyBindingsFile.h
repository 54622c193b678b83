#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/KeyBindings.h"

// The keys chosen on the Controls screen, kept under "keys" in settings.json beside the save:
// {"1": "Q", ..., "space": "Space", "escape": "Escape"}, the game's key to the keyboard's.
namespace key_bindings_file {

// The file's keys over the defaults: a game's key it does not name, or names with anything but a
// short key name (or one the keyboard's ring keeps for itself), keeps its own.
void Read(const nlohmann::json& settings, platform::KeyBindings& keys);
bool Save(const std::filesystem::path& dataDir, const platform::KeyBindings& keys);

}  // namespace key_bindings_file
