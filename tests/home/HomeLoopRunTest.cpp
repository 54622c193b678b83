// The whole loop from a fresh store, as a player plays it, through the QA driver: the first stage,
// home a day later, an upgrade bought, and the next battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptRun.h"

using testing_support::ScriptRun;

namespace {

// The intro, home, the map, the first stage with the cat's box in the middle of it, and home.
const char* kFirstStage =
    "until scene Intro 5; wait 1; tap CutsceneCanvas/Continue; until scene Home 60;"
    "expect day 1; inspect DayText; inspect BtnUpgrade;"
    "tap BtnBattle; until scene Map 3; inspect StageText; until scene Battle 5;"
    "until scene Cutscene_0 120; wait 8; tap Choice_2; wait 3; tap CutsceneCanvas/Continue;"
    "wait 3; tap CutsceneCanvas/Continue; until scene Battle 30; until scene Home 300; wait 1;";

}  // namespace

TEST(HomeLoopRun, FromAFreshStoreThroughTheFirstStageHomeBuysAnUpgradeAndGoesOnToTheNextBattle) {
    ScriptRun run(std::string(kFirstStage) +
                  "expect day 2; expect curStage 1; get green; inspect GreenText; inspect DayText;"
                  "inspect BtnUpgrade; inspect CatHome;"
                  "tap BtnUpgrade; wait 1; expect upgrade[0] 0; tap Btn_Buy_0; expect upgrade[0] 1;"
                  "get green; inspect GreenText; tap Btn_UpgradeClose; wait 1;"
                  "tap BtnBattle; until scene Map 3; inspect StageText; until scene Battle 5;"
                  "expect curLevel 0; expect isFromBattle true");
    ASSERT_EQ(run.status, QaDriver::kOk) << run.Text();
    const std::string out = run.Text();
    EXPECT_EQ(run.Count("BtnUpgrade: active=true position=(-820.000,130.000) sprite=UI/BtnLock"), 1)
        << "locked before the first stage, open after it: " << out;
    EXPECT_EQ(run.Count("text=\"Day 1\""), 1) << out;
    EXPECT_EQ(run.Count("text=\"Day 2\""), 1) << out;
    EXPECT_EQ(run.Count("text=\"Stage 1\""), 1) << out;
    EXPECT_EQ(run.Count("text=\"Stage 2\""), 1) << out;
    EXPECT_EQ(run.Count("state=CatSleep isSleep=true"), 1) << "the cat has joined: " << out;
    // The money label says what the game state holds, before and after the purchase.
    std::vector<std::string> money;
    for (size_t at = out.find("green = "); at != std::string::npos;
         at = out.find("green = ", at + 1))
        money.push_back(out.substr(at + 8, out.find('\n', at) - at - 8));
    ASSERT_EQ(money.size(), 2u) << out;
    EXPECT_NE(money[0], "0");
    EXPECT_LT(std::stoi(money[1]), std::stoi(money[0])) << "the upgrade was paid for";
    for (const std::string& m : money)
        EXPECT_EQ(
            run.Count("GreenText: active=true position=(-260.000,455.000) text=\"" + m + "\"") +
                run.Count("GreenText: active=false position=(-260.000,455.000) text=\"" + m + "\""),
            1)
            << m << ": " << out;
}
