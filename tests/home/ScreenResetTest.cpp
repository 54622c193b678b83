/*
 * Checks the reset question, reached through the settings screen as a player reaches it. A played
 * game is set up first; Yes must wipe the progress in memory and in the store, keep volumes, safe
 * code and coffee machine, and lead to the intro, while No must leave the game as it was.
 */
#include <gtest/gtest.h>

#include "core/SceneFlow.h"
#include "home/MenuWorld.h"
#include "home/ScreenReset.h"
#include "home/ScreenSettings.h"

using menus_test::MenuWorld;

namespace {

// A game well into the story, with its own volumes, safe code and coffee machine.
void PlayALot(GameManager& gm) {
    // The progress values that the reset test reads back all differ from what a reset leaves, for
    // example day 40 against 1 and the last upgrades 9, 10, 11 against 4, 6, 8. A field that the
    // reset misses therefore shows up.
    gm.curStage = 12;
    gm.curLevel = 3;
    gm.maxLevel = 63;
    gm.green = 4321;
    gm.upgrade = {9, 8, 7, 6, 5, 4, 3, 9, 10, 11};
    gm.isCat = gm.isPistol = gm.isFlame = gm.isMachinegun = gm.isGrenade = 1;
    gm.headArr[0] = 5;
    gm.day = 40;
    gm.isFinal = 1;
    gm.musVolume = 0.2f;
    gm.soundVolume = 0.9f;
    gm.pass = {4, 0, 7};
    gm.isCoffeeMachine = 1;
}

}  // namespace

TEST(ScreenReset, YesWipesTheProgressKeepsWhatTheGameKeepsAndLandsInTheIntro) {
    MenuWorld w;
    PlayALot(*w.gm);
    w.m.settings->Open();
    w.Frames(1);
    w.Tap("Btn_Reset");
    w.Tap("Btn_Yes");
    EXPECT_FALSE(w.Shown("ScreenReset"));
    // The scene flow names its target as soon as Yes is pressed; the scene itself changes later,
    // within the 60 frames allowed below.
    EXPECT_EQ(SceneFlow::instance->sceenName, "Intro");
    ASSERT_TRUE(w.RunUntilScene("Intro", 60));
    // Gives the save time to be written before the store is read.
    w.Frames(15);

    GameManager& gm = *w.gm;
    EXPECT_EQ(gm.curStage, 0);
    EXPECT_EQ(gm.maxLevel, 0);
    EXPECT_EQ(gm.green, 0);
    // A new game does not start with zeros throughout: the last three entries begin at 4, 6 and 8.
    EXPECT_EQ(gm.upgrade, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 4, 6, 8}));
    EXPECT_EQ(gm.isCat + gm.isPistol + gm.isFlame + gm.isMachinegun + gm.isGrenade, 0);
    EXPECT_EQ(gm.headArr[0], 0);
    EXPECT_EQ(gm.day, 1);
    EXPECT_EQ(gm.isFinal, 0);
    // From here on the values are those of the played game, which the reset must not touch.
    EXPECT_FLOAT_EQ(gm.musVolume, 0.2f);
    EXPECT_FLOAT_EQ(gm.soundVolume, 0.9f);
    EXPECT_EQ(gm.pass, (std::vector<int>{4, 0, 7}));
    EXPECT_EQ(gm.isCoffeeMachine, 1);

    // The store is checked apart from the memory. The default of -1 equals none of the expected
    // values, so a missing key fails the test.
    platform::PrefStore& saved = *w.engine.prefs;
    EXPECT_EQ(saved.GetInt("curStage", -1), 0);
    EXPECT_EQ(saved.GetInt("green", -1), 0);
    EXPECT_EQ(saved.GetInt("day", -1), 1);
    EXPECT_FLOAT_EQ(saved.GetFloat("musVolume", -1), 0.2f);
    EXPECT_FLOAT_EQ(saved.GetFloat("soundVolume", -1), 0.9f);
    // The code is stored entry by entry: "pass2" holds pass[2], the 7.
    EXPECT_EQ(saved.GetInt("pass2", -1), 7);
    EXPECT_EQ(saved.GetInt("isCoffeeMachine", -1), 1);
}

TEST(ScreenReset, NoChangesNothing) {
    MenuWorld w;
    PlayALot(*w.gm);
    w.m.settings->Open();
    w.Frames(1);
    w.Tap("Btn_Reset");
    w.Tap("Btn_No");
    // A reset started by mistake would have half a minute's worth of checks spared here: thirty
    // frames let it show in the state below.
    w.Frames(30);
    EXPECT_FALSE(w.Shown("ScreenReset"));
    EXPECT_EQ(w.gm->curStage, 12);
    EXPECT_EQ(w.gm->green, 4321);
    EXPECT_EQ(w.engine.ActiveScene(), "Home");
}

// German has no texts here and must read as English. The button labels are read through the
// screen's own fields, the heading and the question by object name.
TEST(ScreenReset, LabelsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* heading;
        const char* question;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {"RU", "Внимание!", "Это сотрет\n текущий прогресс.\n Удалить?", "Да", "Нет"},
        {"EN", "Attention!", "It will erase your\n current progtess.\n Reset?", "Yes", "No"},
        {"DE", "Attention!", "It will erase your\n current progtess.\n Reset?", "Yes", "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        MenuWorld w;
        w.gm->language = c.language;
        w.m.settings->Open();
        w.Tap("Btn_Reset");
        EXPECT_EQ(w.TextOf("AttantionText"), c.heading);
        EXPECT_EQ(w.TextOf("QuestionText"), c.question);
        EXPECT_EQ(w.m.reset->yesTxt->text, c.yes);
        EXPECT_EQ(w.m.reset->noTxt->text, c.no);
    }
}
