#include <gtest/gtest.h>

#include <string>

#include "hud/HudWorld.h"
#include "hud/Progress.h"
#include "platform/Text.h"

using hud_test::HudWorld;

TEST(Progress, LabelCountsStageAndLevelFromOne) {
    struct Case {
        int stage, level;
        const char* label;
    };
    for (Case c : {Case{0, 0, "Stage 1-1"}, Case{4, 2, "Stage 5-3"}, Case{19, 4, "Stage 20-5"}}) {
        HudWorld w;
        w.gm->curStage = c.stage;
        w.gm->curLevel = c.level;
        w.Begin();
        EXPECT_EQ(w.At("HudCanvas/Progress/Label")->GetComponent<platform::Text>()->text, c.label);
    }
}

// Kills as the level manager counts them: the marker slides along only x, the last one ends it
// at the far point.
TEST(Progress, MarkerReachesTheEndAfterTheLastKill) {
    HudWorld w;
    w.gm->curStage = 0;
    w.lm->level_id = 3;  // a tutorial level that drops nothing
    w.lm->totalKill = 7;
    w.Begin();
    Progress* p = w.hud.uiManager->progress;
    platform::Vec3 start = p->point1->transform.localPosition;
    platform::Vec3 end = p->point2->transform.localPosition;
    EXPECT_EQ(p->icon->transform.localPosition, start);
    auto kill = [&](int n) {
        for (int i = 0; i < n; ++i) w.lm->KillEnemy({0, 0, 0}, 0, "Layer_0");
    };
    kill(3);
    w.Seconds(0.6f);
    EXPECT_NEAR(p->icon->transform.localPosition.x, start.x + (end.x - start.x) * 3 / 7, 0.5f);
    for (int i = 0; i < 4; ++i) {
        kill(1);
        w.Seconds(0.1f);  // each kill takes over from the slide still under way
    }
    w.Seconds(0.6f);
    EXPECT_NEAR(p->icon->transform.localPosition.x, end.x, 0.01f);
    EXPECT_FLOAT_EQ(p->icon->transform.localPosition.y, start.y);
}
