#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/LevelWatch.h"
#include "platform/Engine.h"

// Ends a run that no longer goes anywhere, with one line naming the scene and its state: a level
// that outlasts a generous budget of game time, a scene the bot has no rule for, or a screen
// whose state stays the same for too long.
class StuckGuard {
public:
    static constexpr double kLevelBudget = 900;      // game seconds; the longest level takes ~200
    static constexpr uint64_t kSceneBudget = 36000;  // frames (ten minutes) in any other scene
    static constexpr uint64_t kStateBudget = 7200;   // frames (two minutes) with nothing changing

    // After each frame; `ruleKnown` says whether the bot has a rule for the active scene.
    std::optional<std::string> AfterFrame(const platform::Engine& engine, const LevelWatch& watch,
                                          bool ruleKnown);

private:
    std::string scene_;
    uint64_t sceneSince_ = 0;
    std::string state_;
    uint64_t stateSince_ = 0;
};

// What can be told of the state of the scene on screen, for the guard's line: the level, its
// manager's state, the hero's hit points; or the home controller's state and the money.
std::string SceneState(const platform::Engine& engine, const LevelWatch& watch);
