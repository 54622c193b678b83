/*
 * Starts the built game as a child process and judges it by its exit status and standard error,
 * because the libraries that a run loads can be seen from outside. Program assembles the shell
 * command and collects both into a ProgramRun. The first test has the dynamic loader log the files
 * it opens; the second puts a broken file in a library's place and looks for the game's own
 * message. Dir gives each test a scratch directory named after it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ScratchPath.h"

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;
    std::string errors;  // standard error, the loader's own lines included
    bool Has(const std::string& text) const { return errors.find(text) != std::string::npos; }
    int Count(const std::string& text) const {
        int n = 0;
        // The search moves on by one character, so overlapping finds count too: "aa" is in "aaa"
        // twice.
        for (size_t at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1))
            ++n;
        return n;
    }
};

// Works only inside a running test, since current_test_info is null outside one.
fs::path Dir() {
    fs::path dir = testing_support::ScratchPath(
        std::string("libraries-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    return dir;
}

// The program as a player starts it with no display; `env` goes before it.
ProgramRun Program(const std::string& env, const std::string& args) {
    fs::path dir = Dir();
    fs::path errors = dir / "stderr.txt";
    std::string command = "env -u DISPLAY " + env + " " + BRAWLER_BINARY + " --data-dir " +
                          (dir / "data").string() + " " + args + " > /dev/null 2> " +
                          errors.string();
    ProgramRun run;
    int raw = std::system(command.c_str());
    // system returns a wait status, not the exit code: an exit with 1 arrives as 256 on Linux. -1
    // stands for a shell that did not exit normally, which matches no expected status.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ostringstream text;
    text << std::ifstream(errors).rdbuf();
    run.errors = text.str();
    return run;
}

// The loader writes a space after the name, and including it keeps a longer file name from
// matching.
std::string Loads(const std::string& file) {
    return "file=" + file + " ";
}

}  // namespace

TEST(ProgramLibraries, ARunOpensTheTextImageAndHttpLibrariesOnlyWhenItUsesThem) {
    const std::string shot = (Dir() / "shot.png").string();
    struct Case {
        std::string args;
        bool draws;
    } cases[] = {{"--headless --frames 1", false},
                 {"--headless --screenshot " + shot + " --at 0.5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // With this setting glibc's loader logs the files it handles to standard error. Without
        // the log the checks for absent libraries would pass by themselves, so SDL2, which must be
        // there, is looked for as well.
        ProgramRun run = Program("LD_DEBUG=files", c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.Has(Loads("libSDL2-2.0.so.0"))) << "the loader's lines are read";
        EXPECT_EQ(run.Has(Loads("libSDL2_ttf-2.0.so.0")), c.draws);
        EXPECT_EQ(run.Has(Loads("libpng16.so.16")), c.draws);
        EXPECT_FALSE(run.Has(Loads("libcurl.so.4"))) << "no statistics host, nothing sent";
    }
}

// A library that is there but broken reads as missing: the run says so once and goes on
// without what it gives; a screenshot without images cannot be written, and says that too.
TEST(ProgramLibraries, AMissingLibraryTurnsItsPartOffWithOneClearLine) {
    struct Case {
        const char* file;
        const char* line;
        int status;
    } cases[] = {{"libSDL2_ttf-2.0.so.0", "Text is off: ", 0},
                 {"libpng16.so.16", "Images are off: ", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path fake = Dir() / "fake";
        // Both rows use this directory. If it were not emptied, the broken SDL2_ttf of the first
        // row would still be there in the second.
        fs::remove_all(fake);
        fs::create_directories(fake);
        // LD_LIBRARY_PATH is searched before the system's directories, so the loader finds this
        // one-byte file first and fails on it, as it is no ELF library.
        std::ofstream(fake / c.file).put('\n');
        ProgramRun run =
            Program("LD_LIBRARY_PATH=" + fake.string(),
                    "--headless --screenshot " + (Dir() / "shot.png").string() + " --at 0.5");
        EXPECT_EQ(run.status, c.status) << run.errors;
        EXPECT_EQ(run.Count(c.line), 1) << run.errors;
        EXPECT_TRUE(run.Has(c.file)) << "the line names the library";
    }
}
