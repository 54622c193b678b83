// Scripted headless boss fights through the QA driver: from the start of the boss level to the
// story scene after it, won by a hero at his best, with the stage advanced and reported once.
#include <gtest/gtest.h>

#include <string>

#include "bosses/BossFight.h"
#include "support/ScriptRun.h"

using boss_test::kLocations;
using boss_test::Location;

namespace {

using testing_support::ScriptRun;

// No statistics host is set in a test's session: each report is skipped with this line.
const char* kReport = "log: Statistics host not set; stage report skipped";

// With his cat, who dances with him once the boss is down.
const char* kBestHero =
    "set isCat 1; set upgrade 20,20,20,0,0,0,0,4,6,8; set headID 20; set bodyID 20;"
    "set weaponID 20;";

// From the boss level's start until the stage has advanced and the scene after it has come.
std::string Fight(const Location& at) {
    std::string stage = std::to_string(at.stage), next = std::to_string(at.stage + 1);
    return "set curStage " + stage + "; set curLevel 4; call TransitionToScene Battle 0.2 true;" +
           "until scene Battle 3; expect curStage " + stage + "; until curStage " + next +
           " 150; expect scene Battle; inspect Cat; until scene " + at.sceneAfter +
           " 20; expect curStage " + next + ";";
}

}  // namespace

TEST(BossRun, EveryLocationsBossFallsToTheHeroAndTheStoryGoesOn) {
    for (const Location& at : kLocations) {
        ScriptRun run(std::string("until scene Intro 5;") + kBestHero + Fight(at) + "log", 7,
                      at.sceneAfter);
        SCOPED_TRACE(at.sceneAfter);
        EXPECT_EQ(run.status, QaDriver::kOk) << run.out.str();
        EXPECT_EQ(run.Count(kReport), 1) << run.out.str();
        EXPECT_EQ(run.Count("state=Cat_Dance"), 1) << run.out.str();
    }
}

TEST(BossRun, TheLastBossBeatenTwiceIsReportedOnce) {
    const Location& last = kLocations[3];
    ScriptRun run(std::string("until scene Intro 5;") + kBestHero + Fight(last) +
                      "expect isFinal 1;" + Fight(last) + "expect isFinal 1; log",
                  7, "twice");
    EXPECT_EQ(run.status, QaDriver::kOk) << run.out.str();
    EXPECT_EQ(run.Count(kReport), 1) << run.out.str();
}
