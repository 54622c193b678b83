/*
 * Holds the level table and the arithmetic that leads from a stage and level to a row, a location
 * and a template offset. LevelRow joins the two numbers into one id, brings it into the played
 * range and only then indexes the table. Location and template offset come from the stage alone
 * and are clamped separately, so they stay valid for a stage out of range too.
 */
#include "battle/LevelData.h"

#include <algorithm>
#include <numeric>

#include "platform/Log.h"

namespace battle {

// The position in this list is the level id, five rows to a stage, so adding or removing a row
// shifts every level after it. The row {0, 3, 3, 1, 0, 0, 2, 3} means three enemies of kind 1,
// three of kind 2 and one of kind 3, in groups of 2 or 3. The boss rows sit at 24, 49, 74 and 99.
const std::vector<std::vector<int32_t>> enData = {
    {2, 0, 0, 0, 0, 0, 1, 1},  // stage 0
    {3, 0, 0, 0, 0, 0, 2, 2},
    {4, 0, 0, 0, 0, 0, 2, 2},
    {5, 0, 0, 0, 0, 0, 2, 2},
    {5, 0, 0, 0, 0, 0, 2, 2},
    {2, 1, 0, 0, 0, 0, 2, 2},  // stage 1
    {3, 2, 0, 0, 0, 0, 2, 3},
    {4, 3, 0, 0, 0, 0, 2, 3},
    {5, 3, 0, 0, 0, 0, 2, 3},
    {2, 3, 1, 0, 0, 0, 2, 3},
    {2, 1, 1, 0, 0, 0, 2, 3},  // stage 2
    {2, 2, 2, 0, 0, 0, 2, 3},
    {2, 2, 2, 0, 0, 0, 2, 3},
    {0, 3, 3, 1, 0, 0, 2, 3},
    {0, 3, 3, 1, 0, 0, 2, 3},
    {0, 0, 2, 2, 0, 0, 2, 3},  // stage 3
    {0, 0, 3, 2, 0, 0, 2, 3},
    {0, 0, 3, 3, 1, 0, 2, 3},
    {0, 0, 3, 2, 2, 0, 2, 3},
    {0, 0, 3, 3, 3, 1, 2, 3},
    {0, 0, 4, 3, 2, 0, 2, 3},  // stage 4
    {0, 0, 4, 3, 2, 1, 2, 3},
    {0, 0, 3, 3, 4, 2, 2, 3},
    {0, 0, 3, 4, 4, 3, 2, 3},
    {bossRowValue},
    {2, 1, 0, 0, 0, 0, 2, 2},  // stage 5
    {3, 2, 0, 0, 0, 0, 2, 3},
    {4, 3, 0, 0, 0, 0, 2, 3},
    {5, 3, 0, 0, 0, 0, 2, 3},
    {2, 3, 1, 0, 0, 0, 2, 3},
    {2, 1, 1, 0, 0, 0, 2, 3},  // stage 6
    {2, 2, 2, 0, 0, 0, 2, 3},
    {2, 2, 2, 0, 0, 0, 2, 3},
    {2, 3, 3, 1, 0, 0, 2, 3},
    {2, 3, 3, 2, 0, 0, 2, 3},
    {0, 0, 2, 2, 0, 0, 2, 3},  // stage 7
    {0, 0, 3, 2, 0, 0, 2, 3},
    {0, 0, 3, 3, 1, 0, 2, 3},
    {0, 0, 3, 3, 2, 1, 2, 3},
    {0, 0, 3, 3, 2, 2, 2, 3},
    {0, 0, 4, 4, 2, 0, 2, 3},  // stage 8
    {0, 0, 4, 4, 2, 1, 2, 3},
    {0, 0, 3, 4, 4, 2, 2, 3},
    {0, 0, 3, 5, 4, 3, 2, 3},
    {0, 0, 3, 5, 4, 3, 2, 3},
    {0, 0, 4, 4, 2, 2, 2, 3},  // stage 9
    {0, 0, 4, 4, 2, 3, 2, 3},
    {0, 0, 3, 4, 4, 4, 2, 3},
    {0, 0, 3, 5, 4, 5, 2, 3},
    {bossRowValue},
    {2, 3, 0, 0, 0, 0, 2, 2},  // stage 10
    {4, 3, 0, 0, 0, 0, 2, 3},
    {4, 3, 0, 0, 0, 0, 2, 3},
    {5, 4, 0, 0, 0, 0, 2, 3},
    {2, 3, 3, 0, 0, 0, 2, 3},
    {2, 1, 1, 0, 0, 0, 2, 3},  // stage 11
    {2, 2, 2, 0, 0, 0, 2, 3},
    {2, 2, 2, 0, 0, 0, 2, 3},
    {0, 3, 3, 1, 0, 0, 2, 3},
    {0, 3, 3, 1, 0, 0, 2, 3},
    {0, 0, 2, 2, 0, 0, 2, 3},  // stage 12
    {0, 0, 3, 2, 0, 0, 2, 3},
    {0, 0, 3, 3, 1, 0, 2, 3},
    {0, 0, 3, 2, 2, 0, 2, 3},
    {0, 0, 2, 2, 2, 2, 2, 3},
    {0, 0, 4, 4, 2, 0, 2, 3},  // stage 13
    {0, 0, 4, 4, 2, 1, 2, 3},
    {0, 0, 3, 4, 4, 2, 2, 3},
    {0, 0, 3, 5, 4, 3, 2, 3},
    {0, 0, 3, 5, 4, 3, 2, 3},
    {0, 0, 4, 4, 2, 2, 2, 3},  // stage 14
    {0, 0, 4, 4, 2, 3, 2, 3},
    {0, 0, 3, 4, 4, 4, 2, 3},
    {0, 0, 3, 5, 4, 5, 2, 3},
    {bossRowValue},
    {2, 1, 0, 0, 0, 0, 2, 2},  // stage 15
    {3, 2, 0, 0, 0, 0, 2, 3},
    {4, 3, 0, 0, 0, 0, 2, 3},
    {5, 3, 0, 0, 0, 0, 2, 3},
    {2, 3, 1, 0, 0, 0, 2, 3},
    {2, 1, 1, 0, 0, 0, 2, 3},  // stage 16
    {2, 2, 2, 0, 0, 0, 2, 3},
    {2, 2, 2, 0, 0, 0, 2, 3},
    {0, 3, 3, 1, 0, 0, 2, 3},
    {0, 3, 3, 1, 0, 0, 2, 3},
    {0, 0, 2, 2, 0, 0, 2, 3},  // stage 17
    {0, 0, 3, 2, 0, 0, 2, 3},
    {0, 0, 3, 3, 1, 0, 2, 3},
    {0, 0, 3, 2, 1, 0, 2, 3},
    {0, 0, 3, 2, 1, 1, 2, 3},
    {0, 0, 4, 4, 2, 0, 2, 3},  // stage 18
    {0, 0, 4, 4, 2, 1, 2, 3},
    {0, 0, 3, 4, 4, 2, 2, 3},
    {0, 0, 3, 5, 4, 3, 2, 3},
    {0, 0, 3, 5, 4, 3, 2, 3},
    {0, 0, 4, 4, 2, 2, 3, 4},  // stage 19
    {0, 0, 4, 4, 2, 3, 3, 4},
    {0, 0, 3, 4, 4, 4, 3, 4},
    {0, 0, 3, 5, 4, 5, 3, 4},
    {bossRowValue},
    // Never played: a battle starts only up to stage 19.
    {5, 5, 5, 5, 0},
    {6, 6, 6, 6, 0},
    {7, 7, 7, 7, 0},
    {8, 8, 8, 8, 0},
    {9, 9, 9, 9, 0},
    {10, 10, 10, 10, 0},
    {12, 12, 12, 12, 0},
    {15, 15, 15, 15, 0},
    {20, 20, 20, 20, 0},
    {30, 30, 30, 30, 0},
    {50, 50, 50, 50, 0},
};

// Computed in 64 bits and then clamped, so an extreme stage cannot overflow. A level of 5 is
// accepted and runs on into the next stage: stage 0, level 5 gives 5, the id of stage 1, level 0.
int32_t LevelId(int32_t curStage, int32_t curLevel) {
    int64_t id = int64_t{curStage} * levelsPerStage + curLevel;
    return static_cast<int32_t>(std::clamp<int64_t>(id, INT32_MIN, INT32_MAX));
}

// Id 104 becomes 99 and -3 becomes 0, which keeps the index in LevelRow inside the table.
int32_t PlayedLevelId(int32_t levelId) {
    int32_t played = std::clamp(levelId, 0, playedLevelCount - 1);
    if (played != levelId)
        platform::Log::Line("level: no level " + std::to_string(levelId) + ", playing level " +
                            std::to_string(played));
    return played;
}

// Returns the table's own row, not a copy.
const std::vector<int32_t>& LevelRow(int32_t curStage, int32_t curLevel) {
    return enData[PlayedLevelId(LevelId(curStage, curLevel))];
}

bool IsBossRow(const std::vector<int32_t>& row) {
    return row.size() == 1;
}

// Only the first six entries are added; the group sizes at the end are left out, so {5, 3, 0, 0,
// 0, 0, 2, 3} gives 8.
int32_t EnemyCount(const std::vector<int32_t>& row) {
    if (row.size() != normalRowLength) return 0;
    return std::accumulate(row.begin(), row.begin() + regularKindCount, 0);
}

// Stages 0 to 4 give location 0 and stage 19 gives 3; stage 25 would give 5 and is held at 3.
int32_t LocationOfStage(int32_t curStage) {
    return std::clamp(curStage / stagesPerLocation, 0, locationCount - 1);
}

// Stage 7 lies in location 1 and gives 7, so its enemy kind 2 uses template 9.
int32_t DeltaIDOfStage(int32_t curStage) {
    return LocationOfStage(curStage) * templatesPerLocation;
}

// Higher lanes lie lower on the screen: lane 0 is at -0.6, lane 7 at -2.0.
float LaneHeight(int32_t lane) {
    return static_cast<float>(lane) * -0.2f - 0.6f;
}

std::string LaneLayer(int32_t lane) {
    return "Layer_" + std::to_string(lane);
}

// The first number is a position in the whole template list, the seventh of each location's block
// (6, 13, 20, 27), so DeltaIDOfStage must not be added to it.
const std::array<BossPlacement, locationCount> bossPlacement = {{
    {6, {30.0f, -1.8f, 0.0f}, 6, 1},
    {13, {30.0f, -1.31f, 0.0f}, 3, 1},
    {20, {30.0f, -1.62f, 0.0f}, 3, 1},
    {27, {30.0f, -1.62f, 0.0f}, 3, 1},
}};

}  // namespace battle
