/*
 * Pins down the game's prices, upgrade values and item draws. The growth rule is checked three
 * ways: against hand-picked cases with extreme inputs, against listed prices and values, and
 * against a second calculation in whole numbers over the tables. The random draws run from fixed
 * seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/GameManager.h"
#include "core/GameOperations.h"
#include "platform/Random.h"

namespace {

// The same rule told in whole numbers: r + r * num / den at every step, level + 1 steps.
int ByWholeNumbers(int start, int level, int num, int den) {
    // Start 100 at 1/2 gives 150 at level 0, 225 at level 1 and 337 at level 2, since 225 / 2 is
    // cut to 112. A negative level never enters the loop and returns the start. Nothing here
    // guards against overflow, so it suits only modest levels.
    int r = start;
    for (int i = 0; i <= level; ++i) r += r * num / den;
    return r;
}

constexpr int kPriceBase[] = {100, 100, 70, 120, 120, 100, 110, 130, 150, 150};
// Entry 2 only holds a place, because that value does not grow by the rule and the table test
// skips it.
constexpr int kValueBase[] = {200, 7, 0, 30, 60, 7, 10, 10, 15, 50, 5, 5, 5};

}  // namespace

TEST(Economy, GrowthRule) {
    struct Case {
        int start;
        int level;
        float percent;
        int expected;
    };
    const Case cases[] = {
        {100, 0, 0.5f, 150},  // level 0 already takes one step
        {100, 5, 0.5f, 1135},
        {100, -1, 0.5f, 100},  // a negative level is the start itself
        {100, INT_MIN, 0.5f, 100},
        {10, 0, 0.3f, 13},  // 10 * 0.3f is 3 in single precision, not 2.999...
        {-7, 0, 0.3f, -9},  // the product is truncated toward zero
        {0, 20, 0.5f, 0},
        {100, INT_MAX, 0.5f, INT_MAX},  // a runaway level saturates instead of overflowing
        {INT_MIN, 3, 0.5f, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::GetInt(c.start, c.level, c.percent), c.expected)
            << c.start << " " << c.level << " " << c.percent;
}

TEST(Economy, PricesAndValuesMatchTheirCheckValues) {
    struct Case {
        int (*operation)(int, int);
        int id;
        int level;
        int expected;
    };
    const auto price = &GameManager::GetPrice;
    const auto value = &GameManager::GetValue;
    // Ids outside the tables give 0. Value 2 fits level + 5 instead of the growth rule: 5 at level
    // 0, 25 at 20, 2 at -3, with INT_MAX held at INT_MAX.
    const Case cases[] = {
        {price, 0, 0, 150},  {price, 0, 1, 225},  {price, 0, 2, 337},
        {price, 0, 3, 505},  {price, 0, 4, 757},  {price, 0, 5, 1135},
        {price, 2, 0, 105},  {price, 0, -1, 100}, {price, 0, -7, 100},
        {price, 10, 0, 0},   {price, -1, 3, 0},   {value, 0, 0, 260},
        {value, 0, 1, 338},  {value, 0, 2, 439},  {value, 0, 3, 570},
        {value, 1, 0, 9},    {value, 1, 1, 11},   {value, 1, 2, 14},
        {value, 1, 3, 18},   {value, 1, 4, 23},   {value, 1, 5, 29},
        {value, 10, 1, 7},   {value, 11, 1, 7},   {value, 12, 1, 7},
        {value, 9, 8, 520},  {value, 6, 0, 13},   {value, 2, 0, 5},
        {value, 2, 20, 25},  {value, 2, -3, 2},   {value, 2, INT_MAX, INT_MAX},
        {value, 0, -1, 200}, {value, 13, 5, 0},   {value, -1, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.operation(c.id, c.level), c.expected)
            << (c.operation == price ? "GetPrice(" : "GetValue(") << c.id << ", " << c.level << ")";
}

TEST(Economy, EveryTableEntryFollowsTheWholeNumberRule) {
    // Level -1 checks the bare base value, and 20 the far end of the range compared.
    for (int level = -1; level <= 20; ++level) {
        for (int id = 0; id < 10; ++id)
            EXPECT_EQ(GameManager::GetPrice(id, level), ByWholeNumbers(kPriceBase[id], level, 1, 2))
                << "price " << id << " " << level;
        for (int id = 0; id < 13; ++id) {
            if (id == 2) continue;
            EXPECT_EQ(GameManager::GetValue(id, level),
                      ByWholeNumbers(kValueBase[id], level, 3, 10))
                << "value " << id << " " << level;
        }
    }
}

TEST(Economy, FoundItemLevelFollowsCompletedStages) {
    struct Case {
        int curStage;
        std::set<int> levels;  // every level that may come out, and all of them do
    };
    // The cases fit a draw from curStage - 6 to curStage - 4, held within 1 to 20: stage 10 gives
    // 4 to 6, stage 5 only 1, stage 30 only 20. The extreme stages check that the subtraction does
    // not wrap round.
    const Case cases[] = {
        {0, {1}},           {5, {1}},   {7, {1, 2, 3}},  {10, {4, 5, 6}},
        {24, {18, 19, 20}}, {30, {20}}, {INT_MAX, {20}}, {INT_MIN, {1}},
    };
    platform::Random::Seed(7);
    GameManager gm;
    for (const Case& c : cases) {
        gm.curStage = c.curStage;
        std::set<int> seen;
        // With 900 draws a case, missing one of three levels is next to impossible, so seen can be
        // compared for equality.
        for (int i = 0; i < 300; ++i)
            for (const char* type : {"head", "body", "weapon"}) seen.insert(gm.GetBoxId(type));
        EXPECT_EQ(seen, c.levels) << "curStage " << c.curStage;
    }
}

TEST(Economy, KindOfItemDoesNotChangeItsLevel) {
    GameManager gm;
    gm.curStage = 12;
    std::vector<int> byKind[2];
    const char* kinds[] = {"head", "weapon"};
    for (int k = 0; k < 2; ++k) {
        // Both kinds start from the same seed, so the sequences match only if the kind affects
        // neither the result nor the number of random draws used.
        platform::Random::Seed(99);
        for (int i = 0; i < 50; ++i) byKind[k].push_back(gm.GetBoxId(kinds[k]));
    }
    EXPECT_EQ(byKind[0], byKind[1]);
}

TEST(Economy, ItemKindDrawIsEvenOverTheThreeKinds) {
    // Six of the eighteen slots go to each kind, which makes an even pick of a slot an even pick
    // of a kind.
    EXPECT_EQ(GameManager().typeArr,
              (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    platform::Random::Seed(3);
    GameManager gm;
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        int kind = gm.DrawItemKind();
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 2);
        ++counts[kind];
    }
    // About 1000 of the 3000 draws should fall to each kind. The margin of 150 is more than five
    // standard deviations, so an even draw passes with ease.
    for (int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(Economy, QaDriverOperations) {
    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::optional<std::string> answer;  // nothing: refused with the usage
    };
    // Refusals cover a missing argument, one that is not a number, a fraction where a whole number
    // is needed and an unknown kind. The box answer is surely 1 because a new record stands at
    // stage 0.
    const Case cases[] = {
        {"GetInt", {"100", "0", "0.5"}, "150"}, {"GetInt", {"10", "0", "0.3"}, "13"},
        {"GetPrice", {"0", "3"}, "505"},        {"GetValue", {"2", "-3"}, "2"},
        {"GetValue", {"9", "8"}, "520"},        {"GetBoxId", {"head"}, "1"},
        {"GetInt", {"100", "0"}, std::nullopt}, {"GetPrice", {"0"}, std::nullopt},
        {"GetPrice", {"x", "1"}, std::nullopt}, {"GetValue", {"1", "2.5"}, std::nullopt},
        {"GetBoxId", {"hat"}, std::nullopt},    {"GetBoxId", {}, std::nullopt},
    };
    GameManager gm;
    for (const Case& c : cases) {
        std::string error;
        auto answer = GameOperations::Call(gm, c.name, c.args, error);
        EXPECT_EQ(answer, c.answer) << c.name;
        if (!c.answer) {
            EXPECT_NE(error.find(c.name), std::string::npos) << error;
        }
    }
}
