#pragma once
#include <filesystem>
#include <memory>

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
    void Step(float realDeltaTime = kHeadlessFrame) { engine_.Step(realDeltaTime); }

private:
    void SetUpServices(const CommandLine& line);
    std::filesystem::path dataDir_;
    Settings settings_;
    platform::Engine engine_;
};
