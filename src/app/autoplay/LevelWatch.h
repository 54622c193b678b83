#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/LevelRow.h"
#include "platform/Engine.h"
#include "battle/LevelManager.h"
#include "platform/Ref.h"

class EnemyBase;

// Watches the battles go by and writes down each one as a row. It only reads: the game state
// record, the level manager and the hero of the battle on screen.
class LevelWatch {
public:
    explicit LevelWatch(platform::Engine& engine) : engine_(engine) {}

    // After each frame: the row of a level whose battle has just been left, else nothing.
    std::optional<LevelRow> AfterFrame();
    bool InLevel() const { return static_cast<bool>(level_); }
    // The level under way (valid while InLevel).
    const LevelRow& Current() const { return row_; }
    double LevelSeconds() const { return engine_.time.time - startTime_; }
    // The level manager's state ("Start", "Battle", "Next"), empty outside a battle.
    std::string LevelState() const;

private:
    void Begin(LevelManager& level);
    void Follow(LevelManager& level);
    LevelRow Finish();

    platform::Engine& engine_;
    platform::Ref<LevelManager> level_;
    LevelRow row_;
    double startTime_ = 0;
    uint64_t startFrame_ = 0;
    int startStage_ = 0;
    int startLevel_ = 0;
    std::set<const EnemyBase*> listed_;  // the enemies listed at the last frame
    std::map<std::pair<int, int>, int> attempts_;
};
