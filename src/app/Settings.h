#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/CommandLine.h"
#include "core/GameSettings.h"
#include "platform/KeyBindings.h"

// Settings beside the save (settings.json in the data directory), overridden by flags. The game
// runs with none: every field has a built-in default.
struct Settings : GameSettings {
    std::string adMode = "ready";  // the local advert provider: ready, never, early
    float adSeconds = 5;           // how long the local provider's advert card stays up
    platform::KeyBindings keys;    // the keyboard keys chosen on the Controls screen

    // Reads the file if there is one; a file that cannot be read logs one line and is ignored.
    static Settings Load(const std::filesystem::path& dataDir);
    // From the file's object (SettingsFile::Read): members missing or of another type keep their
    // defaults.
    static Settings FromFile(const nlohmann::json& doc);
    void ApplyFlags(const CommandLine& line);
};

// The user's data directory: $XDG_DATA_HOME/brawler, else ~/.local/share/brawler.
std::filesystem::path DefaultDataDir();
