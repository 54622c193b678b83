// Scripted headless runs from the loader into a battle, through the QA driver.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptRun.h"

namespace {

using testing_support::ScriptRun;

// Calls the scene change directly from the intro, skipping home and the map. It ends in a
// semicolon so that a test can append its own steps.
const char* kIntoFirstBattle =
    "until scene Intro 5; call TransitionToScene Battle 0.2 true; until scene Battle 3;";

}  // namespace

TEST(BattleRun, TheHeroWinsTheFirstLevelByHimself) {
    // The script never touches the controls, so the win is the hero's own. The first inspect
    // catches the finished level with 2/2 kills; the second, after the wait, finds the kills back
    // at 0.
    ScriptRun run(std::string(kIntoFirstBattle) +
                  "until curLevel 1 40; expect maxLevel 1; expect green 32; inspect LevelManager;"
                  "wait 2.5; expect sceenName Battle; inspect LevelManager");
    EXPECT_EQ(run.status, QaDriver::kOk) << run.out.str();
    // Two thugs worth 20 each pay 16 apiece; the next level is already loaded and fighting.
    EXPECT_NE(run.out.str().find("state=Next level_id=1 kills=2/2"), std::string::npos)
        << run.out.str();
    EXPECT_NE(run.out.str().find(" level_id=1 kills=0/"), std::string::npos)
        << "the next level: " << run.out.str();
}

TEST(BattleRun, OrderedKicksAreKickedAndTheButtonReloads) {
    // Three inspects spread over the wait catch the button as ordered, then reloading, then ready
    // again.
    ScriptRun run(std::string(kIntoFirstBattle) +
                  "wait 4; tap Btn_Leg; inspect Btn_Leg; wait 3; inspect Btn_Leg; wait 6;"
                  "inspect Btn_Leg; until curLevel 1 40");
    EXPECT_EQ(run.status, QaDriver::kOk) << run.out.str();
    std::string out = run.out.str();
    size_t ordered = out.find(" ordered");
    size_t reloading = out.find(" reloading");
    // The search runs from the end, because an earlier " ready" would say nothing about the state
    // after reloading.
    size_t ready = out.rfind(" ready");
    EXPECT_NE(ordered, std::string::npos) << out;
    EXPECT_NE(reloading, std::string::npos) << "the hero started the kick: " << out;
    EXPECT_NE(ready, std::string::npos) << out;
    EXPECT_LT(ordered, reloading);
    EXPECT_LT(reloading, ready);
}
