/*
 * Runs the three item scenes from one table, each in a fresh fixture, and follows them from the
 * captions to the return home. The grant is pinned down by looking on both sides of its moment: at
 * 2.9 s nothing has come yet, and 0.2 s later both the button and the flag have.
 */
#include "cutscenes/CutSceneReward.h"
#include "cutscenes/CutsceneFixture.h"

using cutscene_test::CutsceneFixture;

// The item's flag and the continue button come up together, three seconds in; nothing else is
// granted.
TEST(CutSceneReward, TheItemIsGrantedWithTheContinueButtonAtThreeSeconds) {
    struct Case {
        const char* scene;
        // A pointer to member, so that one loop can read a different GameManager flag for each
        // scene.
        int GameManager::*flag;
        const char* language;
        const char* top;
        const char* bottom;
    };
    const Case cases[] = {
        {"Cutscene_2", &GameManager::isFlame, "EN", "You got new item", "Flammable Spray"},
        {"Cutscene_3", &GameManager::isMachinegun, "EN", "You got new item", "Automatic Rifle"},
        {"Cutscene_4", &GameManager::isGrenade, "RU", "Ты получил новый предмет", "Гранаты"},
    };
    // Includes the cat and the pistol, which none of these scenes may grant.
    int GameManager::*flags[] = {&GameManager::isFlame, &GameManager::isMachinegun,
                                 &GameManager::isGrenade, &GameManager::isCat,
                                 &GameManager::isPistol};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        CutsceneFixture f(c.scene, c.language);
        EXPECT_EQ(f.TextOf("TopText"), c.top);
        EXPECT_EQ(f.TextOf("BottomText"), c.bottom);
        f.Seconds(2.9f);
        EXPECT_FALSE(f.Shown("Continue"));
        EXPECT_EQ(f.Gm().*c.flag, 0);
        f.Seconds(0.2f);
        EXPECT_TRUE(f.Shown("Continue"));
        // Only the case's own flag may be 1, so a scene that also set another item's flag would
        // fail here.
        for (int GameManager::*flag : flags) EXPECT_EQ(f.Gm().*flag, flag == c.flag ? 1 : 0);
        f.Tap("Continue");
        ASSERT_TRUE(f.RunUntilScene("Home"));
    }
}
