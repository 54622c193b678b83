/*
 * Starts the built program as a child process through the shell and judges it by its exit status
 * and by phrases in its output. The tests expect status 0 for a run that went through, 1 for an
 * expectation that failed and 2 for a script, flag or file that was refused. Brawler turns an
 * argument list into a command line and returns an Outcome. The fixture's Run adds the test's own
 * data directory to it, so a second Run in one test starts a new process that sees what the first
 * one saved there.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// The built program, driven as QA and scripts drive it: through its command line.
namespace {

namespace fs = std::filesystem;

// The status is the exit code, or -1 when the pipe could not be opened or the command did not exit
// normally.
struct Outcome {
    int status;
    std::string output;  // standard output and error together
};

// Single quotes keep the shell from acting on the semicolons, hashes and spaces that scripts are
// full of. A quote inside the word closes the quoting, adds an escaped quote and opens it again,
// so it's becomes 'it'\''s'. An empty word becomes '' and still arrives as an argument, which the
// test with empty -e text depends on.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Outcome Brawler(const std::vector<std::string>& args) {
    std::string command = Quoted(BRAWLER_BINARY);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    // Errors join standard output on the one pipe, so a test can search both. Input comes from
    // /dev/null, so a child that reads it gets end of file instead of waiting on the terminal.
    command += " 2>&1 </dev/null";
    Outcome outcome{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    // Reads until fread returns 0, so the whole output is taken before pclose waits for the child.
    // Closing earlier could break the pipe under a child that is still writing.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.output.append(buffer, n);
    int raw = pclose(pipe);
    // pclose gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

// A file that cannot be opened reads as an empty string, so a caller cannot tell it from an empty
// file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a data directory of its own.
class QaDriver : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in place, so pattern holds the real path
        // only after the call. A failed assertion here makes the test framework skip the test
        // body.
        std::string pattern = (fs::path(::testing::TempDir()) / "brawler-qa-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw on a file system error, so a directory
        // that cannot be removed does not fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    Outcome Run(const std::string& script) {
        return Brawler({"--headless", "--data-dir", dir.string(), "-e", script});
    }
    // Parsing runs with exceptions off, so a missing or broken file gives a discarded value, which
    // is no object, and the result is a null value. Its size is 0, so a count check fails plainly
    // instead of throwing.
    nlohmann::json SavedEntries() {
        nlohmann::json doc = nlohmann::json::parse(ReadFile(dir / "prefs.json"), nullptr, false);
        return doc.is_object() && doc.contains("entries") ? doc["entries"] : nlohmann::json();
    }
    fs::path dir;
};

// The get at the end prints the saveLabel line that the first test looks for. The corrupt store
// test runs the same script, so both starts are held to the same result.
const char* kFreshStart = "until scene Intro 5; expect curStage 0; wait 0.5; get saveLabel";

}  // namespace

TEST_F(QaDriver, FreshStartReachesTheIntroWithTheStoreWritten) {
    Outcome run = Run(kFreshStart);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saveLabel = SAO3_14"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(dir / "prefs.json"));
    nlohmann::json entries = SavedEntries();
    ASSERT_TRUE(entries.is_object()) << ReadFile(dir / "prefs.json");
    // The count comes before the lookups below because indexing a non-const JSON object with a
    // missing key adds that key, which would change the size.
    EXPECT_EQ(entries.size(), 94u);
    EXPECT_EQ(entries["saveLabel"]["value"], "SAO3_14");
    EXPECT_EQ(entries["day"]["value"], 1);
}

TEST_F(QaDriver, SavedStageLeadsTheNextStartHome) {
    // A fresh start has curStage 0, so the 3 that the second process expects can only have come
    // through the shared data directory.
    Outcome first = Run("until scene Intro 5; set curStage 3; call SaveData; frames 14");
    ASSERT_EQ(first.status, 0) << first.output;
    Outcome second = Run("until scene Home 5; expect curStage 3; expect sceenName Home");
    EXPECT_EQ(second.status, 0) << second.output;
}

TEST_F(QaDriver, CorruptStoreIsKeptAsideAndTheGameStartsFresh) {
    // The text breaks off after a colon, so it cannot be parsed as JSON.
    const std::string garbage = "{\"format\": 1, \"entries\": {\"curStage\": ";
    { std::ofstream(dir / "prefs.json") << garbage; }
    Outcome run = Run(kFreshStart);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<fs::path> kept;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. The rest of the name is left open.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u) << run.output;
    EXPECT_EQ(ReadFile(kept[0]), garbage);
    EXPECT_NE(run.output.find("kept it as"), std::string::npos) << run.output;
    EXPECT_EQ(SavedEntries().size(), 94u);
}

TEST_F(QaDriver, BadScriptLineStopsWithStatusTwoNamingTheLineBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* named;
    };
    for (Case c : {Case{"scene; bogus 3", "line 2"}, Case{"frames", "line 1"},
                   Case{"scene; frames x", "line 2"}, Case{"scene;; tap Nowhere", "line 3"},
                   Case{"frames 2; get noSuchField", "line 2"},
                   Case{"until scene Intro 5; set curStage many", "line 2"}}) {
        Outcome run = Run(c.script);
        EXPECT_EQ(run.status, 2) << c.script << "\n" << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.script << "\n" << run.output;
    }
    // An unknown command is found before the first line runs.
    EXPECT_EQ(Run("scene; bogus").output.find("scene Loader"), std::string::npos);

    fs::path script = dir / "qa.txt";
    { std::ofstream(script) << "# a comment\nframes 1\n\nbogus\n"; }
    Outcome file = Brawler({"--headless", "--data-dir", dir.string(), "--script", script.string()});
    EXPECT_EQ(file.status, 2) << file.output;
    EXPECT_NE(file.output.find("line 4"), std::string::npos) << file.output;
    Outcome missing =
        Brawler({"--headless", "--data-dir", dir.string(), "--script", (dir / "none").string()});
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("cannot read script"), std::string::npos) << missing.output;
}

TEST_F(QaDriver, FailedExpectationStopsWithStatusOneShowingBothValues) {
    struct Case {
        const char* script;
        const char* shown;
    };
    // After one frame the game is still in the Loader scene with curStage 0, which gives the first
    // two cases their actual values. An until whose time runs out counts as a failed expectation
    // as well, so it ends with 1 and not 2.
    for (Case c : {Case{"frames 1; expect curStage 5", "curStage is 0, wanted 5"},
                   Case{"frames 1; expect scene Home", "scene is Loader, wanted Home"},
                   Case{"until scene Home 1", "wanted Home"}}) {
        Outcome run = Run(c.script);
        EXPECT_EQ(run.status, 1) << c.script << "\n" << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.script << "\n" << run.output;
    }
}

TEST(QaDriverCommandLine, BadFlagStopsWithStatusTwoAndSaysWhy) {
    // The first argument labels a failed check below, so each case needs at least one.
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--seed", "abc"}, "bad value for --seed"},
        {{"--headless", "--frames", "-3"}, "bad value for --frames"},
        {{"--headless", "--data-dir"}, "--data-dir needs a value"},
        {{"--ad-mode", "sometimes"}, "bad value for --ad-mode"},
        {{"--script", "a.txt", "-e", "scene"}, "cannot be used together"},
    };
    for (const Case& c : cases) {
        Outcome run = Brawler(c.args);
        EXPECT_EQ(run.status, 2) << c.args[0] << "\n" << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: brawler"), std::string::npos) << run.output;
    }
}

TEST(QaDriverCommandLine, HelpAndVersionExitZero) {
    Outcome help = Brawler({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help text has to begin with the usage line, not just contain it. The version check
    // further down compares the whole output, so one stray line on either stream would fail it.
    EXPECT_EQ(help.output.rfind("usage: brawler", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    Outcome version = Brawler({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("brawler ") + BRAWLER_VERSION + "\n");
}

// What cannot be a script, or a data folder, is an error before anything runs.
TEST_F(QaDriver, UnreadableScriptsAndAFileForTheDataFolderAreErrors) {
    fs::path empty = dir / "empty.txt";
    fs::path comments = dir / "comments.txt";
    // The file holds 2 << 20, or 2,097,152, newlines and then a valid command. Without that
    // command it could be refused for having none, and the size limit would go untested.
    fs::path big = dir / "big.txt";
    { std::ofstream(empty) << ""; }
    { std::ofstream(comments) << "# nothing\n\n"; }
    { std::ofstream(big) << std::string(2 << 20, '\n') << "frames 1\n"; }
    struct Case {
        std::string script;
        const char* reason;
    };
    // /dev/zero never reaches an end, so it has to be refused by its type and not by reading it.
    // Each case must also give its own reason, since all of them share status 2.
    const Case cases[] = {{dir.string(), "not a regular file"},
                          {"/dev/zero", "not a regular file"},
                          {empty.string(), "no commands"},
                          {comments.string(), "no commands"},
                          {big.string(), "larger than"}};
    for (const Case& c : cases) {
        Outcome run = Brawler({"--headless", "--data-dir", dir.string(), "--script", c.script});
        EXPECT_EQ(run.status, 2) << c.script << "\n" << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.script << "\n" << run.output;
        EXPECT_EQ(run.output.find("headless: ran"), std::string::npos) << run.output;
    }
    // Here a regular file is given as the data directory, with a script that is valid, so the
    // directory is the only thing to refuse.
    Outcome file = Brawler({"--headless", "--data-dir", empty.string(), "-e", "frames 1"});
    EXPECT_EQ(file.status, 2) << file.output;
    EXPECT_NE(file.output.find("is not a folder"), std::string::npos) << file.output;
}

// A path starts at a root or at a named object below one, as the object tables write them.
TEST_F(QaDriver, PathsStartAtARootOrAtANamedObjectBelowOne) {
    // The text ends in a semicolon and a space so that inspect commands can be appended straight
    // to it.
    const std::string home =
        "until scene Intro 5; set curStage 8; call TransitionToScene Home 0.2 true; "
        "until scene Home 5; ";
    Outcome run = Run(home +
                      "inspect HomeCanvas/SceneCase/Case; inspect BtnCoffee/IndicCoffee; "
                      "inspect HomeButtons/BtnBattle/Label");
    ASSERT_EQ(run.status, 0) << run.output;
    // The last two paths were asked for without a leading slash. Finding one in the answer shows
    // that the object was found below something else and printed with a longer path.
    for (const char* path :
         {"HomeCanvas/SceneCase/Case:", "/BtnCoffee/IndicCoffee:", "/HomeButtons/BtnBattle/Label:"})
        EXPECT_NE(run.output.find(path), std::string::npos) << path << "\n" << run.output;
    Outcome missing = Run(home + "inspect BtnCoffee/Nothing");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("no object BtnCoffee/Nothing"), std::string::npos)
        << missing.output;
}

// -e text is read as a script file is: text that holds no command is an error before anything
// runs, not a plain headless run.
TEST_F(QaDriver, InlineTextWithoutACommandIsAnError) {
    // The four texts are empty, only separators and spaces, a lone vertical tab and a lone
    // comment. Quoted makes the empty one visible in a failure message.
    for (const char* text : {"", " ; ; ", "\v", "# a comment only"}) {
        Outcome run = Run(text);
        EXPECT_EQ(run.status, 2) << Quoted(text) << "\n" << run.output;
        EXPECT_NE(run.output.find("no commands"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("headless: ran"), std::string::npos) << run.output;
    }
}

// Answers and log lines on one pipe keep their order and never tear: each answer line is out
// before the game runs on.
TEST_F(QaDriver, AnswersAndLogLinesKeepTheirOrderOnOnePipe) {
    // Setting bodyID to 30 logs that the value was brought into range, and the next get answers
    // 21. That puts one log line between two answers.
    Outcome run = Run("until scene Intro 5; get curStage; set bodyID 30; get bodyID");
    ASSERT_EQ(run.status, 0) << run.output;
    // The added newline lets the first line match as well. Each search has a newline at both ends,
    // so only a whole, untorn line is found.
    const std::string lines = "\n" + run.output;
    const size_t answer = lines.find("\ncurStage = 0\n");
    const size_t logged = lines.find("\nset: brought into range: bodyID=30\n");
    const size_t second = lines.find("\nbodyID = 21\n");
    // A missing line gives npos, the largest value, which would pass as coming later in the order
    // checks below. These assertions rule that out first.
    ASSERT_NE(answer, std::string::npos) << run.output;
    ASSERT_NE(logged, std::string::npos) << run.output;
    ASSERT_NE(second, std::string::npos) << run.output;
    EXPECT_LT(answer, logged) << run.output;
    EXPECT_LT(logged, second) << run.output;
}
