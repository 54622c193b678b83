/*
 * Pins the bounds and the exact sequence of the random generator. Its state sits behind static
 * calls and is shared, so tests that depend on particular draws seed it first. Int ranges leave
 * out their upper bound, while float ranges include it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Random.h"

using namespace platform;

TEST(Random, IntRangeExcludesItsUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The set also shows that there are no gaps: all five values have to turn up.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, FloatRangeCanReachBothEnds) {
    Random::Seed(7);
    bool low = false, high = false;
    // Each end is one step of a 2^24 grid, so a few tens of millions of draws find both.
    for (int i = 0; i < (1 << 28) && !(low && high); ++i) {
        float v = Random::Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low |= v == 0.0f;
        high |= v == 1.0f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    // Neither 0.1 nor 0.3 is exact in binary, so rounding could carry a scaled draw past an end.
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
}

TEST(Random, EmptyOrBackwardRangesGiveTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-3, -4), -3);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(Random::Range(2.5f, -1.0f), 2.5f);
}

TEST(Random, ASeedReplaysTheSameDraws) {
    // Seeds on entry, so a call does not depend on earlier ones, and mixes int and float draws to
    // replay both kinds.
    auto draws = [](uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-1.0f, 1.0f));
        }
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

// Recorded fights and QA scripts depend on these exact numbers; a new generator breaks them.
TEST(Random, DrawsForASeedAreFixed) {
    Random::Seed(1);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{199, 446, 908, 995, 314, 408}));
    // Seeding again makes the floats start from the same state as the ints above.
    Random::Seed(1);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), -0.342127144f);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), -0.165954292f);
}
