/*
 * Checks the battle tables: enemies per level, locations, boss placement, lanes and enemy stats.
 * Stages and levels count from zero, five levels to a stage, so ids 0 to 99 cover twenty stages
 * and the rows after them are not played. A level row lists how many enemies of each kind appear
 * and how large their groups are, while a boss level has a single value instead. Spot checks
 * compare chosen rows exactly, and sums over a stage or a column guard the rows in between.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/EnemyStats.h"
#include "battle/LevelData.h"

using namespace battle;

namespace {

using Row = std::vector<int32_t>;

// These are the last levels of stages 4, 9, 14 and 19, for example 4 * 5 + 4 = 24.
bool IsBossLevelId(size_t levelId) {
    return levelId == 24 || levelId == 49 || levelId == 74 || levelId == 99;
}

TEST(LevelDataEnData, HasEveryRowWithItsShape) {
    ASSERT_EQ(enData.size(), 111u);
    for (size_t id = 0; id < 100; ++id) {
        SCOPED_TRACE(id);
        if (IsBossLevelId(id)) {
            EXPECT_EQ(enData[id], Row{99});
            continue;
        }
        const Row& row = enData[id];
        // Six counts, one for each kind of enemy, then the smallest and largest group size.
        ASSERT_EQ(row.size(), 8u);
        EXPECT_GE(EnemyCount(row), 2);
        EXPECT_GE(row[minGroupIndex], 1);
        EXPECT_LE(row[minGroupIndex], row[maxGroupIndex]);
    }
}

TEST(LevelDataEnData, SpotRowsMatchTheTable) {
    struct Case {
        int32_t curStage, curLevel;
        Row row;
    };
    const Case cases[] = {
        {0, 0, {2, 0, 0, 0, 0, 0, 1, 1}},  // two lone enemies of the first kind
        {0, 4, {5, 0, 0, 0, 0, 0, 2, 2}},  {4, 3, {0, 0, 3, 4, 4, 3, 2, 3}},
        {5, 0, {2, 1, 0, 0, 0, 0, 2, 2}},  {10, 0, {2, 3, 0, 0, 0, 0, 2, 2}},
        {12, 4, {0, 0, 2, 2, 2, 2, 2, 3}}, {17, 3, {0, 0, 3, 2, 1, 0, 2, 3}},
        {18, 4, {0, 0, 3, 5, 4, 3, 2, 3}}, {19, 0, {0, 0, 4, 4, 2, 2, 3, 4}},
        {19, 3, {0, 0, 3, 5, 4, 5, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.curStage << "/" << c.curLevel);
        EXPECT_EQ(LevelRow(c.curStage, c.curLevel), c.row);
    }
}

// Per-stage sums of the document's counts catch a mistyped count anywhere in the table.
TEST(LevelDataEnData, EnemiesPerStageMatchTheTable) {
    // Stages 4, 9, 14 and 19 are the sums of four levels only, since their boss row counts as 0
    // enemies.
    const int32_t perStage[20] = {19, 29, 30, 33, 45, 29, 35, 35, 64, 57,
                                  36, 30, 31, 64, 57, 29, 30, 29, 64, 57};
    for (int32_t stage = 0; stage < 20; ++stage) {
        int32_t total = 0;
        for (int32_t level = 0; level < levelsPerStage; ++level)
            total += EnemyCount(LevelRow(stage, level));
        EXPECT_EQ(total, perStage[stage]) << "stage " << stage;
    }
}

// Group ranges follow a few runs in the document: lone enemies first, pairs while a location
// opens, trios to four in the last stage, two to three everywhere else.
TEST(LevelDataEnData, GroupRangesPerRow) {
    for (size_t id = 0; id < 100; ++id) {
        if (IsBossLevelId(id)) continue;
        std::pair<int32_t, int32_t> expected{2, 3};
        // Ids 25, 50 and 75 are the first levels of stages 5, 10 and 15, where the location
        // changes. Ids from 95 on belong to the last stage.
        if (id == 0)
            expected = {1, 1};
        else if (id <= 5 || id == 25 || id == 50 || id == 75)
            expected = {2, 2};
        else if (id >= 95)
            expected = {3, 4};
        EXPECT_EQ(std::make_pair(enData[id][minGroupIndex], enData[id][maxGroupIndex]), expected)
            << "row " << id;
    }
}

TEST(LevelDataEnData, UnplayedRowsRepeatTheirValueFourTimes) {
    const int32_t values[] = {5, 6, 7, 8, 9, 10, 12, 15, 20, 30, 50};
    for (size_t i = 0; i < std::size(values); ++i) {
        const int32_t n = values[i];
        // The eleven values fill rows 100 to 110, which completes the 111 rows. Each row has five
        // entries, so it has neither the shape of a normal level nor that of a boss.
        EXPECT_EQ(enData[100 + i], (Row{n, n, n, n, 0})) << "row " << 100 + i;
    }
}

TEST(LevelDataEnData, BossRowIsKnownByLengthAndSpawnsNoRegularEnemy) {
    EXPECT_EQ(LevelId(4, 4), 24);
    EXPECT_TRUE(IsBossRow(LevelRow(4, 4)));
    EXPECT_EQ(EnemyCount(LevelRow(4, 4)), 0);
    EXPECT_FALSE(IsBossRow(LevelRow(4, 3)));
    // The value plays no part: 7 marks a boss just as 99 does, because the row has one entry.
    EXPECT_TRUE(IsBossRow(Row{7}));
    EXPECT_FALSE(IsBossRow(enData[100]));
    // The row's entries add up to 20, yet the count is 0, so EnemyCount does not simply sum
    // whatever it is given.
    EXPECT_EQ(EnemyCount(enData[100]), 0);
}

// Rows 3 and 4 hold equal numbers but must not share storage, or a change to one level would show
// in another.
TEST(LevelDataEnData, RowsAreDistinctArrays) {
    EXPECT_EQ(enData[3], enData[4]);
    EXPECT_NE(&enData[3], &enData[4]);
    EXPECT_NE(enData[24].data(), enData[49].data());
}

TEST(LevelDataLocation, FollowsStageThresholds) {
    struct Case {
        int32_t curStage, location, deltaID;
    };
    // A location lasts five stages and moves the delta on by 7, so stage 10 gives location 2 and
    // delta 14. Stages past 19 stay in location 3, which keeps the location usable as an index.
    const Case cases[] = {
        {0, 0, 0},   {4, 0, 0},   {5, 1, 7},   {9, 1, 7},   {10, 2, 14},
        {14, 2, 14}, {15, 3, 21}, {19, 3, 21}, {20, 3, 21}, {99, 3, 21},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocationOfStage(c.curStage), c.location) << "stage " << c.curStage;
        EXPECT_EQ(DeltaIDOfStage(c.curStage), c.deltaID) << "stage " << c.curStage;
    }
}

TEST(LevelDataLocation, BossPlacementPerLocation) {
    struct Case {
        int32_t templateEntry;
        float y;
        int32_t lane;
    };
    // Only the first boss stands at the height of its lane, -1.8 for lane 6. Lane 3 would give
    // -1.2, so the other heights cannot be derived from the lane and are stored.
    const Case cases[] = {{6, -1.8f, 6}, {13, -1.31f, 3}, {20, -1.62f, 3}, {27, -1.62f, 3}};
    for (int32_t location = 0; location < locationCount; ++location) {
        SCOPED_TRACE(location);
        const BossPlacement& boss = bossPlacement[location];
        // The boss is the seventh template of its location: location 2 starts at 14, so its boss
        // is entry 20.
        EXPECT_EQ(boss.templateEntry, DeltaIDOfStage(location * 5) + 6);
        EXPECT_EQ(boss.templateEntry, cases[location].templateEntry);
        EXPECT_EQ(boss.spawnPosition, (platform::Vec3{30.0f, cases[location].y, 0.0f}));
        EXPECT_EQ(boss.lane, cases[location].lane);
        EXPECT_EQ(boss.sortingOrder, 1);
    }
    // The last location has the highest entry, 27, so this one check keeps every boss within the
    // templates.
    EXPECT_LT(bossPlacement.back().templateEntry, enemyTemplateCount);
}

TEST(LevelDataLanes, EachLaneFourTimesInOrder) {
    // Integer division gives the lane: entries 12 to 15 all hold 3. Eight lanes of four make the
    // 32 entries.
    for (size_t i = 0; i < lineArr2.size(); ++i) EXPECT_EQ(lineArr2[i], int32_t(i / 4)) << i;
    EXPECT_EQ(lineArr2.size(), 32u);
}

TEST(LevelDataLanes, HeightAndLayer) {
    EXPECT_FLOAT_EQ(LaneHeight(0), -0.6f);
    EXPECT_FLOAT_EQ(LaneHeight(6), -1.8f);
    EXPECT_FLOAT_EQ(LaneHeight(7), -2.0f);
    // Each lane lies 0.2 below the one before, starting from -0.6. This check is exact, so it also
    // fixes the order of the float arithmetic.
    EXPECT_EQ(LaneHeight(3), 3 * -0.2f - 0.6f);
    EXPECT_EQ(LaneLayer(0), "Layer_0");
    EXPECT_EQ(LaneLayer(7), "Layer_7");
}

TEST(LevelDataEnemyStats, KeysAndNamesInOrder) {
    ASSERT_EQ(enemyStats.size(), 30u);
    // The keys are sorted and unique, so 30 of them running from 0 to 29 leave no gap.
    EXPECT_EQ(enemyStats.begin()->first, 0);
    EXPECT_EQ(enemyStats.rbegin()->first, 29);
    const std::vector<std::string> names = {"hp", "power", "delay", "punch", "green"};
    for (const auto& [key, row] : enemyStats) {
        SCOPED_TRACE(key);
        ASSERT_EQ(row.Entries().size(), names.size());
        // Entries are compared by position, so their order counts as well as their names.
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(row.Entries()[i].first, names[i]);
        EXPECT_EQ(row.At("punch"), 3.0f);
    }
}

TEST(LevelDataEnemyStats, SpotRowsMatchTheTable) {
    struct Case {
        int32_t key;
        float hp, power, delay, green;
    };
    const Case cases[] = {
        {0, 80, 25, 1.5f, 20},       {6, 4500, 60, 4, 4000},       {13, 25000, 180, 4, 10000},
        {18, 2000, 500, 1.7f, 900},  {20, 1100, 300, 1.5f, 0},     {21, 70000, 450, 9, 20000},
        {24, 6000, 700, 1.6f, 1400}, {28, 180000, 1500, 9, 50000}, {29, 13000, 1500, 1.5f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const EnemyStatRow& row = enemyStats.at(c.key);
        EXPECT_EQ(row.At("hp"), c.hp);
        EXPECT_EQ(row.At("power"), c.power);
        EXPECT_EQ(row.At("delay"), c.delay);
        EXPECT_EQ(row.At("green"), c.green);
    }
}

// Column sums over all 30 keys, taken from the document, catch a mistyped value in any row.
TEST(LevelDataEnemyStats, ColumnSumsMatchTheTable) {
    struct Case {
        const char* name;
        double sum;
    };
    const Case cases[] = {
        {"hp", 350050}, {"power", 11935}, {"delay", 71}, {"punch", 90}, {"green", 99170}};
    for (const Case& c : cases) {
        double sum = 0;
        for (const auto& [key, row] : enemyStats) sum += row.At(c.name);
        // Values such as 1.7 are not exact as floats, and the error grows over 30 additions, hence
        // the small tolerance.
        EXPECT_NEAR(sum, c.sum, 1e-3) << c.name;
    }
}

TEST(LevelDataEnemyStats, UnknownNameThrows) {
    // An unknown name must throw; a default value would hide a misspelt column.
    EXPECT_THROW(enemyStats.at(0).At("speed"), std::out_of_range);
}

}  // namespace
