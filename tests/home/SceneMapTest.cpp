/*
 * Follows the marker through the map scene for the first and the last stage: it rests on the
 * stage's place until 1.5 s, then travels to the next place, and the fade to the battle starts at
 * 3 s. The waits add up, so each check depends on those before it.
 */
#include "core/SceneFlow.h"
#include "home/SceneMap.h"

#include <gtest/gtest.h>

#include "content/MapScene.h"
#include "home/HomeFixture.h"

using home_test::HomeFixture;

TEST(SceneMap, NamesTheStageAndMovesTheMarkerToItBeforeTheBattle) {
    for (int stage : {0, 19}) {
        SCOPED_TRACE(stage);
        cutscene_test::CutsceneFixture f("Intro");
        f.Gm().curStage = stage;
        SceneFlow::instance->TransitionToScene("Map", 0.2f, true);
        ASSERT_TRUE(f.RunUntilScene("Map"));
        f.Frames(1);
        auto& map = f.Get<SceneMap>("MapCanvas");
        // Stage 19 moves the marker to place 20, so 21 places are needed.
        ASSERT_GE(map.posArr.size(), 21u);
        EXPECT_EQ(f.TextOf("StageText"), "Stage " + std::to_string(stage + 1));
        auto at = [&] { return f.Find("Icon")->transform.Position(); };
        auto place = [&](int i) { return map.posArr[i]->transform.Position(); };
        EXPECT_EQ(at(), place(stage));
        f.Seconds(1.45f);
        EXPECT_EQ(at(), place(stage)) << "still until 1.5 s";
        f.Seconds(0.3f);
        // About 1.75 s in, the marker must be between the two places.
        EXPECT_NE(at(), place(stage));
        EXPECT_NE(at(), place(stage + 1));
        f.Seconds(0.3f);
        EXPECT_EQ(at(), place(stage + 1));
        EXPECT_EQ(f.engine.ActiveScene(), "Map");
        // This brings the clock to about 2.85 s, just short of the fade.
        f.Seconds(0.8f);
        EXPECT_EQ(f.engine.ActiveScene(), "Map") << "the fade starts at 3 s";
        EXPECT_TRUE(f.RunUntil([&] { return f.engine.ActiveScene() == "Battle"; }, 0.6f));
    }
}
