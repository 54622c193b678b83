#pragma once
#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "platform/Engine.h"

// One running game: the engine with its services set up from the command line and the settings,
// the game's scenes registered and the loader requested. Both front ends drive one of these.
class GameSession {
public:
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    GameSession(const CommandLine& line, std::filesystem::path dataDir);
    platform::Engine& GetEngine() { return engine_; }
    const Settings& GetSettings() const { return settings_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    // One frame; keys chosen on the Controls screen in it go to the settings file.
    void Step(float realDeltaTime = kHeadlessFrame);

private:
    void SetUpServices(const CommandLine& line);
    void KeepKeys();
    std::filesystem::path dataDir_;
    Settings settings_;
    platform::Engine engine_;
    uint64_t keysSeen_ = 0;              // the key table's revision last looked at
    std::vector<std::string> keysKept_;  // the keys as the settings file has them
};
