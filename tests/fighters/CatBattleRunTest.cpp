// A scripted headless run of the first level with the cat, every attack unlocked, through the QA
// driver.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/ScriptRun.h"

namespace {

std::string RunScript(const std::string& script, QaDriver::Status& status) {
    testing_support::ScriptRun run(script);
    status = run.status;
    return run.Text();
}

// The readout of a button's inspect line in the part of the output from `from` on.
std::string Readout(const std::string& out, size_t from, const std::string& button) {
    std::smatch m;
    std::string rest = out.substr(from);
    std::regex line(button + ":[^\n]* (ready|ordered|reloading|blocked)\n");
    return std::regex_search(rest, m, line) ? m[1].str() : "(none)";
}

const char* kButtons[] = {"Btn_Leg",        "Btn_Pistol",  "Btn_Paws",
                          "Btn_Machinegun", "Btn_Grenade", "Btn_Flame"};

}  // namespace

// The grenade and the burst go to the first thug as the cat comes up; the kick, the shot, the
// flurry and the spray are ordered a second later for whatever is left. Two thugs do not last
// long enough for all of them: what the fighters never started stays ordered.
TEST(CatBattleRun, WithEveryAttackUnlockedTheCatFightsAlongAndTheLevelIsWon) {
    QaDriver::Status status;
    std::string out = RunScript(
        "until scene Intro 5;"
        "set isCat 1; set isPistol 1; set isFlame 1; set isMachinegun 1; set isGrenade 1;"
        "call TransitionToScene Battle 0.2 true; until scene Battle 3;"
        "inspect Cat; inspect Btn_Flame;"
        "wait 2.8; tap Btn_Grenade; tap Btn_Machinegun; wait 1; inspect Cat;"
        "tap Btn_Leg; tap Btn_Pistol; tap Btn_Paws; tap Btn_Flame;"
        "get curLevel;"
        "inspect Btn_Leg; inspect Btn_Pistol; inspect Btn_Paws; inspect Btn_Machinegun;"
        "inspect Btn_Grenade; inspect Btn_Flame;"
        "until curLevel 1 60; expect maxLevel 1; inspect LevelManager;"
        "get curLevel;"
        "inspect Btn_Leg; inspect Btn_Pistol; inspect Btn_Paws; inspect Btn_Machinegun;"
        "inspect Btn_Grenade; inspect Btn_Flame",
        status);
    ASSERT_EQ(status, QaDriver::kOk) << out;
    EXPECT_NE(out.find("Cat: active=true"), std::string::npos) << out;
    EXPECT_NE(out.find("cat=Machinegun"), std::string::npos) << "the burst a second in: " << out;
    EXPECT_EQ(Readout(out, 0, "Btn_Flame"), "ready") << "unlocked: " << out;

    size_t ordered = out.find("curLevel = 0\n");
    ASSERT_NE(ordered, std::string::npos) << out;
    for (const char* button : kButtons)
        EXPECT_NE(Readout(out, ordered, button), "ready") << button << " taken: " << out;

    size_t won = out.find("curLevel = 1\n");
    ASSERT_NE(won, std::string::npos) << out;
    EXPECT_NE(out.find("state=Next level_id=1 kills=2/2"), std::string::npos) << out;
    for (const char* button : {"Btn_Grenade", "Btn_Machinegun"})
        EXPECT_EQ(Readout(out, won, button), "reloading") << button << " started: " << out;
}

// A longer level of stage 1 (eight enemies) leaves time for every order: none is left waiting,
// each was performed and has reloaded or is reloading, and the level is won.
TEST(CatBattleRun, OnAStageOneLevelEveryOrderedAttackIsPerformed) {
    QaDriver::Status status;
    std::string out = RunScript(
        "until scene Intro 5; set curStage 1; set curLevel 3;"
        "set isCat 1; set isPistol 1; set isFlame 1; set isMachinegun 1; set isGrenade 1;"
        "call TransitionToScene Battle 0.2 true; until scene Battle 3;"
        "wait 2.8; tap Btn_Grenade; tap Btn_Machinegun; wait 1;"
        "tap Btn_Leg; tap Btn_Pistol; tap Btn_Paws; tap Btn_Flame; get curLevel;"
        "inspect Btn_Leg; inspect Btn_Pistol; inspect Btn_Paws; inspect Btn_Machinegun;"
        "inspect Btn_Grenade; inspect Btn_Flame; wait 8; get curLevel;"
        "inspect Btn_Leg; inspect Btn_Pistol; inspect Btn_Paws; inspect Btn_Machinegun;"
        "inspect Btn_Grenade; inspect Btn_Flame; until curLevel 4 90; inspect LevelManager",
        status);
    ASSERT_EQ(status, QaDriver::kOk) << out;
    size_t ordered = out.find("curLevel = 3\n");
    ASSERT_NE(ordered, std::string::npos) << out;
    size_t later = out.find("curLevel = 3\n", ordered + 1);
    ASSERT_NE(later, std::string::npos) << out;
    for (const char* button : kButtons) {
        EXPECT_NE(Readout(out, ordered, button), "ready") << button << " taken: " << out;
        std::string after = Readout(out, later, button);
        EXPECT_TRUE(after == "ready" || after == "reloading") << button << " performed: " << out;
    }
    EXPECT_NE(out.find("kills=8/8"), std::string::npos) << out;
}
