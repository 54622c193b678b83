#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace battle {

inline constexpr int32_t levelsPerStage = 5;
inline constexpr int32_t stageCount = 20;
inline constexpr int32_t playedLevelCount = stageCount * levelsPerStage;  // rows a battle plays
inline constexpr int32_t locationCount = 4;
inline constexpr int32_t stagesPerLocation = 5;  // the last location also takes every later stage
inline constexpr int32_t templatesPerLocation = 7;  // six regular kinds, then the boss
inline constexpr int32_t enemyTemplateCount = locationCount * templatesPerLocation;

// Layout of a normal enData row: kinds 0-5 counts, then the inclusive group-size range.
inline constexpr int32_t regularKindCount = 6;
inline constexpr int32_t minGroupIndex = 6;
inline constexpr int32_t maxGroupIndex = 7;
inline constexpr int32_t normalRowLength = 8;
inline constexpr int32_t bossRowValue = 99;

// One row per level_id; every row is its own array, equal rows included.
extern const std::vector<std::vector<int32_t>> enData;

int32_t LevelId(int32_t curStage, int32_t curLevel);
// The row a battle plays: a level id outside the played rows (a stage or level out of range) is
// brought to the nearer end, with a log line, as a load brings a saved value into range.
int32_t PlayedLevelId(int32_t levelId);
const std::vector<int32_t>& LevelRow(int32_t curStage, int32_t curLevel);
// A boss level is known by the row's length alone; its value is never read.
bool IsBossRow(const std::vector<int32_t>& row);
// Regular enemies of a row; boss rows and the unplayed short rows hold none.
int32_t EnemyCount(const std::vector<int32_t>& row);

int32_t LocationOfStage(int32_t curStage);
// Offset of the stage's location in the enemy template list.
int32_t DeltaIDOfStage(int32_t curStage);

// The spawner draws an index 0-31 here, so every lane is equally likely.
inline constexpr std::array<int32_t, 32> lineArr2 = {
    0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7,
};

// Ground height of a regular enemy on the lane, in single precision as the spawner computes it.
float LaneHeight(int32_t lane);
std::string LaneLayer(int32_t lane);

struct BossPlacement {
    int32_t templateEntry;
    platform::Vec3 spawnPosition;
    int32_t lane;
    int32_t sortingOrder;
};

// Indexed by location.
extern const std::array<BossPlacement, locationCount> bossPlacement;

// The speed button works from the start of a level until the level ends.
inline constexpr bool isSpeedAvailableAtStart = true;

}  // namespace battle
