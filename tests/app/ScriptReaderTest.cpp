#include <gtest/gtest.h>

#include <string>

#include "support/ScriptRun.h"

using testing_support::ScriptRun;

// Every script line either runs or is refused with its line number: odd whitespace, short lines
// and numbers no run can honour never abort the game.
TEST(ScriptReader, OddWhitespaceRunsOrIsRefusedWithItsLine) {
    struct Case {
        const char* script;
        QaDriver::Status status;
        const char* output;  // a part of the answer
    };
    const Case cases[] = {
        {"\v", QaDriver::kOk, ""},
        {"\f", QaDriver::kOk, ""},
        {"frames 1;\n", QaDriver::kOk, ""},
        {"frames 1\n;\r\n", QaDriver::kOk, ""},
        {"frames\v1; scene", QaDriver::kOk, "scene "},
        {"frames 2; set\vcurStage\f3; get curStage", QaDriver::kOk, "curStage = 3"},
        {"frames 2; set curStage\v 4 ; expect\fcurStage 4", QaDriver::kOk, ""},
        {"frames 2; set\vcurStage", QaDriver::kBadScript, "line 2"},
        {"frames 2;\v\f;bogus", QaDriver::kBadScript, "line 3"},
    };
    for (const Case& c : cases) {
        ScriptRun run(c.script);
        EXPECT_EQ(run.status, c.status) << run.Text();
        // An empty expected text is found at position 0, so those cases check the status alone.
        EXPECT_NE(run.Text().find(c.output), std::string::npos) << run.Text();
    }
}

TEST(ScriptReader, NumbersMustBeFiniteAndInTheirRange) {
    const char* scripts[] = {
        "frames 1; wait 1e300",
        "frames 1; wait inf",
        "frames 1; wait nan",
        "frames 1; wait 86401",
        "frames 1; until scene Nowhere inf",
        "frames 1; until scene Nowhere 1e300",
        "frames 1; until scene Nowhere -1",
        "frames 1; frames 99999999999",
        "frames 2; call TransitionToScene Home nan true",
        "frames 2; call TransitionToScene Home inf true",
        "frames 2; call TransitionToScene Home 1e30 true",
    };
    for (const char* script : scripts) {
        ScriptRun run(script);
        EXPECT_EQ(run.status, QaDriver::kBadScript) << script << "\n" << run.Text();
        EXPECT_NE(run.Text().find("line 2"), std::string::npos) << script << "\n" << run.Text();
    }
    // The wait for the scene runs out after 0.1 seconds, so this ends as a failed expectation and
    // not a bad script: its numbers were accepted.
    ScriptRun fine("frames 1; wait 0.1; until scene Nowhere 0.1; frames 1");
    EXPECT_EQ(fine.status, QaDriver::kExpectationFailed) << fine.Text();
}

// Every value is checked before anything runs: a bad one on a late line stops the run with the
// line named, before the save asked for on the first line could reach the data folder.
TEST(ScriptReader, ABadValueOnALateLineStopsTheRunBeforeAnythingRuns) {
    const char* lines[] = {
        "wait abc",
        "drag 100,100 900,900 1e9",
        "drag 100,100 900,900 9.3e18",
        "drag 100,100 900,900 5184001",
        "drag 100,100 900,900 0",
        "drag 100,100 x,1",
        "press 1 x",
        "set curStage abc",
        "set headArr 1,2",
        "set isCat maybe",
        "get nosuch",
        "get headArr[20]",
        "until nosuch 1",
        "expect nosuch 1",
        "call Nope",
        "ad sometimes",
    };
    for (const char* line : lines) {
        ScriptRun run(std::string("call SaveData; frames 20; ") + line);
        EXPECT_EQ(run.status, QaDriver::kBadScript) << line << "\n" << run.Text();
        EXPECT_NE(run.Text().find("script error at line 3"), std::string::npos) << line << "\n"
                                                                                << run.Text();
        EXPECT_EQ(run.Text().find("SaveData = done"), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(run.dir / "prefs.json")) << line;
    }
    ScriptRun fine(
        "until scene Intro 5; drag 100,100 900,900 3; get headArr[19]; set headArr[19] 2");
    EXPECT_EQ(fine.status, QaDriver::kOk) << fine.Text();
}
