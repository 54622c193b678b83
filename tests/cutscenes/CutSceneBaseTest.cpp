#include "cutscenes/CutSceneBase.h"
#include "cutscenes/CutsceneFixture.h"

using cutscene_test::CutsceneFixture;

TEST(CutSceneBase, ACutsceneOpenedWithoutTheGameStateGoesToTheLoader) {
    for (const char* scene :
         {"Intro", "Cutscene_0", "Cutscene_1", "Cutscene_2", "Cutscene_3", "Cutscene_4", "Final"}) {
        SCOPED_TRACE(scene);
        cutscene_test::Game game(scene);
        game.Frames(2);
        EXPECT_EQ(game.engine.ActiveScene(), "Loader");
        EXPECT_TRUE(game.RunUntilScene("Intro")) << "and the game starts as usual";
    }
}

// A choice made as soon as the boxes show, while the screen is still clearing from the cut before:
// the shot changes 0.2 s later with the screen fully black, and it is clear again 0.3 s after.
TEST(CutSceneBase, TheShotChangesWhileTheScreenIsBlack) {
    CutsceneFixture f("Cutscene_0");
    ASSERT_TRUE(f.WaitUntilShown("Choice_1"));
    auto& black = f.Get<platform::Image>("BlackScreen");
    EXPECT_GT(black.color.a, 0.5f);
    double chosen = f.engine.time.time;
    f.Tap("Choice_1");
    ASSERT_TRUE(f.WaitUntilShown("Shot_2"));
    EXPECT_NEAR(f.engine.time.time - chosen, 0.2, 1.0 / 60 + 1e-4);
    EXPECT_FLOAT_EQ(black.color.a, 1);
    EXPECT_FALSE(f.Shown("Shot_1"));
    f.Seconds(0.35f);
    EXPECT_FLOAT_EQ(black.color.a, 0);
}

TEST(CutScene_Intro, CanBeSkippedAtOnceAndOtherwiseTellsItsShotsInTurn) {
    CutsceneFixture f("Intro");
    EXPECT_EQ(f.TextOf("TopText"), "Few weeks ago...");
    EXPECT_TRUE(f.Shown("Continue"));
    EXPECT_FALSE(f.Shown("LoseText"));
    EXPECT_TRUE(f.Shown("Shot_0"));
    f.Seconds(4.3f);
    EXPECT_TRUE(f.Shown("Shot_1"));
    f.Seconds(4.0f);
    EXPECT_TRUE(f.Shown("Shot_2"));
    f.Tap("Continue");
    ASSERT_TRUE(f.RunUntilScene("Home"));
}
