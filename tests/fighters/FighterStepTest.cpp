#include <gtest/gtest.h>

#include "fighters/FighterStep.h"

// One movement rule for both fighters: run, step at half speed, a knock-back that decays and
// stops at rest, a run held no further back than asked.
TEST(FighterStep, RunsStepsAndTakesAKnockBackThatStopsAtRest) {
    struct Case {
        const char* what;
        bool running;
        bool stepping;
        float knockBack;
        float runsTo;
        float x;
        float knockBackAfter;
    };
    constexpr float kFar = -1000;
    const Case cases[] = {
        {"standing", false, false, 0, kFar, 10, 0},
        {"running", true, false, 0, kFar, 10.1f, 0},
        {"stepping", false, true, 0, kFar, 10.05f, 0},
        {"knocked back", false, false, 0.4f, kFar, 9.65f, 0.35f},
        {"the last push, smaller than the decay", false, false, 0.03f, kFar, 10, 0},
        {"running, held up to the hero", true, false, 0, 12, 12, 0},
    };
    const FighterStep step{0.1f, 0.05f};
    for (const Case& c : cases) {
        float knockBack = c.knockBack;
        EXPECT_FLOAT_EQ(step.Next(10, c.running, c.stepping, knockBack, c.runsTo), c.x) << c.what;
        EXPECT_FLOAT_EQ(knockBack, c.knockBackAfter) << c.what;
    }
}
