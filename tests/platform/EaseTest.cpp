/*
 * Evaluates each listed easing curve at 0, 0.5 and 1, so that a wrong formula shows in the middle
 * even when both ends are right.
 */
#include <gtest/gtest.h>

#include "platform/Ease.h"

using namespace platform;

TEST(Ease, EvaluatesEachCurveAtItsEndsAndMiddle) {
    struct Case {
        Ease ease;
        const char* name;
        float middle;  // the formula at t = 0.5
    };
    // OutCubic gives 1 - 0.5^3 = 0.875, and OutBack goes above 1 before it settles.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::OutCubic, "OutCubic", 0.875f},
        {Ease::OutBack, "OutBack", 1.0876975f},  // 1 + 0.25 * (1.70158 - 2.70158 / 2)
        {Ease::OutCirc, "OutCirc", 0.8660254f},  // sqrt(3) / 2
        {Ease::InQuint, "InQuint", 0.03125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-6) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6) << c.name;
    }
}
