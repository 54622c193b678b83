#include "cutscenes/CutScene_1.h"
#include "cutscenes/CutsceneFixture.h"
#include "platform/SpriteRenderer.h"

using cutscene_test::CutsceneFixture;

// Weapons by place: a knife (2), a frying pan (3) and the pistol (1). The pistol is granted only
// as the player leaves with it.
TEST(CutScene_1, ThePistolComesOnlyWhenLeavingWithWeaponOne) {
    struct Case {
        const char* choice;
        int weapon;
        const char* lastShot;
        int music;
        const char* nextScene;
        int isPistol;
        int curLevel;
    };
    const Case cases[] = {
        {"Choice_3", 1, "Shot_2", 28, "Battle", 1, 4},
        {"Choice_1", 2, "Shot_3", 51, "Home", 0, 3},
        {"Choice_2", 3, "Shot_3", 51, "Home", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        CutsceneFixture f("Cutscene_1");
        f.Gm().curLevel = 3;
        ASSERT_TRUE(f.WaitUntilShown("Choice_1"));
        EXPECT_EQ(f.TextOf("TopText"), "Pick up one weapon");
        f.Tap(c.choice);
        // In the second and third rows this would change the pick to the pistol if it counted. In
        // the first it repeats the same choice.
        f.Tap("Choice_3");  // a second pick is ignored
        EXPECT_EQ(f.Get<CutScene_1>("CutScene").selectBox, c.weapon);
        ASSERT_TRUE(f.WaitUntilShown("Continue"));
        EXPECT_TRUE(f.Shown(c.lastShot));
        EXPECT_EQ(f.Music(), c.music);
        EXPECT_EQ(f.Gm().isPistol, 0) << "not before the player leaves";
        f.Tap("Continue");
        // Tap runs a single frame, so the grant is seen right after the button and before the next
        // scene has been waited for.
        EXPECT_EQ(f.Gm().isPistol, c.isPistol);
        ASSERT_TRUE(f.RunUntilScene(c.nextScene));
        EXPECT_EQ(f.Gm().curLevel, c.curLevel);
    }
}

TEST(CutScene_1, TheWrongWeaponShowsTheZombiesWithoutTheCongratulations) {
    CutsceneFixture f("Cutscene_1");
    ASSERT_TRUE(f.WaitUntilShown("Choice_1"));
    f.Tap("Choice_1");
    ASSERT_TRUE(f.WaitUntilShown("Continue"));
    EXPECT_FALSE(f.Shown("TopText"));
    EXPECT_FALSE(f.Shown("BottomText"));
    EXPECT_TRUE(f.Shown("LoseText"));
    EXPECT_EQ(f.TextOf("LoseText"), "That won't stop zombies! Try again");
}

// The story's hero is the figure of home and battle, dressed as the game state has him; the one
// who found the pistol holds it.
TEST(CutScene_1, TheStoryHeroIsTheBattleHeroAndHoldsTheFoundPistol) {
    CutsceneFixture f("Cutscene_1");
    auto sprite = [&](const std::string& path) {
        platform::SpriteRenderer& part = f.Get<platform::SpriteRenderer>(path);
        return part.sprite ? part.sprite->path : std::string();
    };
    EXPECT_EQ(sprite("Player/Head"), "Player/Head/Head_0001");
    EXPECT_EQ(sprite("Player/Body"), "Player/Body/Body_0001");
    EXPECT_EQ(sprite("Player/Pistol"), "Player/Weapon/ArmL_0");
    ASSERT_TRUE(f.WaitUntilShown("Choice_3"));
    f.Tap("Choice_3");
    ASSERT_TRUE(f.WaitUntilShown("Shot_2/Hero"));
    EXPECT_EQ(sprite("Shot_2/Hero/Pistol"), "Player/Weapon/Pistol") << "the gun in his hand";
    EXPECT_EQ(sprite("Shot_2/Hero/Head"), "Player/Head/Head_0001");
}
