/*
 * Plays the box choice scene from the moment the boxes show to the scene that follows it. The
 * tests wait for an object to appear before they tap, because each step of the cutscene comes on
 * its own timing. One choice leads to the cat and on to battle, the other two to a lost ending and
 * home, and every run uses a fresh fixture so that flags and level start anew.
 */
#include "cutscenes/CutScene_0.h"
#include "cutscenes/CutsceneFixture.h"

using cutscene_test::CutsceneFixture;

namespace {

// The reference points into the running scene, so it holds only until the fixture changes scene or
// ends.
CutScene_0& Controller(CutsceneFixture& f) {
    return f.Get<CutScene_0>("CutScene");
}

}  // namespace

TEST(CutScene_0, OnlyTheFirstBoxTapCounts) {
    CutsceneFixture f("Cutscene_0");
    ASSERT_TRUE(f.WaitUntilShown("Choice_1"));
    EXPECT_EQ(f.TextOf("TopText"), "Select one box");
    f.Tap("Choice_2");
    f.Tap("Choice_1");  // still on screen: the cut takes 0.2 s to go dark
    f.Tap("Choice_3");
    // Choice_2 carries number 1 and leads to Shot_3. Had either later tap counted, the number
    // would differ and the cutscene would go towards Shot_5.
    EXPECT_EQ(Controller(f).selectBox, 1);
    ASSERT_TRUE(f.WaitUntilShown("Shot_3"));
    EXPECT_FALSE(f.Shown("Shot_5"));
}

// Box numbers by place: Choice_2 holds the cat, the other two an alien.
TEST(CutScene_0, TheChosenBoxDecidesTheCatAndWhereTheGameGoesOn) {
    struct Case {
        const char* choice;
        const char* lastShot;
        int isCat;
        int music;
        const char* caption;
        const char* nextScene;
        // Starts from the 2 set below: the way to battle raises it to 3, the way home leaves it.
        int curLevel;
    };
    const Case cases[] = {
        {"Choice_2", "Shot_4", 1, 28, "BottomText", "Battle", 3},
        {"Choice_1", "Shot_5", 0, 51, "LoseText", "Home", 2},
        {"Choice_3", "Shot_5", 0, 51, "LoseText", "Home", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        CutsceneFixture f("Cutscene_0");
        f.Gm().curLevel = 2;
        ASSERT_TRUE(f.WaitUntilShown("Choice_1"));
        f.Tap(c.choice);
        ASSERT_TRUE(f.WaitUntilShown("Continue"));
        EXPECT_TRUE(f.Shown(c.lastShot));
        EXPECT_TRUE(f.Shown(c.caption));
        EXPECT_EQ(f.Gm().isCat, c.isCat) << "the cat joins when its animation ends";
        EXPECT_EQ(f.Music(), c.music);
        f.Tap("Continue");
        ASSERT_TRUE(f.RunUntilScene(c.nextScene));
        // Read a second time after the scene change, so the cat must also outlast the cutscene
        // that granted it.
        EXPECT_EQ(f.Gm().isCat, c.isCat);
        EXPECT_EQ(f.Gm().curLevel, c.curLevel);
    }
}

TEST(CutScene_0, TheCatsCaptionsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* top;
        const char* bottom;
    };
    const Case cases[] = {
        {"EN", "CONGRATULATIONS!", "You found Milro"},
        {"RU", "ПОЗДРАВЛЯЕМ!", "Ты нашёл Милро"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the fixture enters the cutscene, so the captions can be
        // picked for it from the start.
        CutsceneFixture f("Cutscene_0", c.language);
        ASSERT_TRUE(f.WaitUntilShown("Choice_2"));
        f.Tap("Choice_2");
        ASSERT_TRUE(f.WaitUntilShown("Continue"));
        EXPECT_EQ(f.TextOf("TopText"), c.top);
        EXPECT_EQ(f.TextOf("BottomText"), c.bottom);
    }
}
