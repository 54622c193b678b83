/*
 * Checks that the stage clear banner counts stages from one and that its stripe grows from no
 * height to full height.
 */
#include <gtest/gtest.h>

#include "hud/HudWorld.h"
#include "hud/StageClear.h"
#include "platform/Text.h"

using hud_test::HudWorld;

TEST(StageClear, BannerNamesTheClearedStageAndGrowsItsStripe) {
    HudWorld w;
    w.gm->curStage = 4;
    w.Begin();
    w.lm->ShowLevelComplete();
    StageClear* banner = w.hud.uiManager->stageClear;
    EXPECT_TRUE(w.Shown("StageClear"));
    EXPECT_EQ(banner->txt->text, "STAGE 5");
    EXPECT_EQ(banner->line->transform.localScale, (platform::Vec3{1, 0, 1}));
    w.Seconds(0.15f);
    float half = banner->line->transform.localScale.y;
    EXPECT_GT(half, 0);
    // Halfway along, an in-quint curve has only reached 0.5 to the fifth power, about 0.03, where
    // a linear one would stand at 0.5.
    EXPECT_LT(half, 0.1f) << "in-quint: slow start";
    w.Seconds(0.17f);
    EXPECT_EQ(banner->line->transform.localScale, (platform::Vec3{1, 1, 1}));
}
