// The program in its window under SIGTERM, as a session manager or a test harness ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchPath.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Waits for the child for up to `seconds`; its exit status, or -1 when it still runs.
int WaitFor(pid_t pid, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int raw = 0;
        if (::waitpid(pid, &raw, WNOHANG) == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
        if (Clock::now() > until) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

// SIGTERM ends a scripted window run at once, as closing the window does: the script stops with
// one line, the window's size goes back to the settings file, and the program exits 0.
TEST(WindowSignal, SigtermEndsAScriptedWindowRunAsAWindowClose) {
    const fs::path dir = testing_support::ScratchPath("window-sigterm");
    fs::remove_all(dir);
    fs::create_directories(dir);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string out = (dir / "out.txt").string();
    std::vector<std::string> args = {
        BRAWLER_BINARY, "--window",
        "--data-dir",   (dir / "data").string(),
        "-e",           "until scene Intro 60; set green 4321; call SaveData; wait 600"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);

    // The save asked for has reached the file: the script is in its long wait.
    const auto until = Clock::now() + std::chrono::seconds(120);
    while (Bytes(dir / "data" / "prefs.json").find("4321") == std::string::npos &&
           Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(Bytes(dir / "data" / "prefs.json").find("4321"), std::string::npos) << Bytes(out);

    ::kill(pid, SIGTERM);
    const int status = WaitFor(pid, 30);
    if (status < 0) {
        ::kill(pid, SIGKILL);
        WaitFor(pid, 10);
    }
    EXPECT_EQ(status, 0) << Bytes(out);
    EXPECT_NE(Bytes(out).find("script stopped at line 4"), std::string::npos) << Bytes(out);
    EXPECT_NE(Bytes(dir / "data" / "settings.json").find("\"window\""), std::string::npos);
    fs::remove_all(dir);
}
