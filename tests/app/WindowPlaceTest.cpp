// The window's place over restarts under a real X server with a window manager, which frames the
// window where it is asked to be (so its client area lands lower and to the right by the frame).
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSession.h"
#include "app/WindowFrontEnd.h"
#include "app/WindowPlacement.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// An X server of its own on a free display (Xvfb picks it and writes it to a pipe), with
// openbox on it; both end with the test.
struct XServer {
    pid_t server = -1, manager = -1;
    std::string display;

    XServer() {
        if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/openbox")) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x900x24",
                        "-nolisten", "tcp"});
        close(fds[1]);
        pollfd wait{fds[0], POLLIN, 0};
        char number[16] = {};
        if (server > 0 && poll(&wait, 1, 10000) == 1 && read(fds[0], number, sizeof number - 1) > 0)
            display = ":" + std::to_string(std::atoi(number));
        close(fds[0]);
        if (display.empty()) return;
        setenv("DISPLAY", display.c_str(), 1);
        manager = Spawn({"openbox"});
        // The manager takes the screen within a moment; windows made before it go unframed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    ~XServer() {
        Stop(manager);
        Stop(server);
    }
};

struct Started {
    int x, y, width, height;
};

// What the X libraries keep for the process (the input method's bus connection) is theirs.
struct LibrariesOwnTheirMemory {
#if defined(__SANITIZE_ADDRESS__)
    LibrariesOwnTheirMemory() {
        __lsan_disable();
    }
    ~LibrariesOwnTheirMemory() {
        __lsan_enable();
    }
#endif
};

// One start of the program's window on the folder: a few frames, then closed.
Started StartAndClose(const fs::path& dir) {
    [[maybe_unused]] LibrariesOwnTheirMemory quiet;
    CommandLine line;
    GameSession session(line, dir);
    if (!WindowFrontEnd::OpenDisplay()) return {0, 0, 0, 0};
    {
        WindowFrontEnd window(session);
        for (int i = 0; i < 30; ++i) window.Frame(1.0f / 60);
    }
    WindowPlacement p = WindowPlacement::Load(dir);
    return {p.x.value_or(-1), p.y.value_or(-1), p.width, p.height};
}

}  // namespace

TEST(WindowPlace, TheWindowOpensWhereItWasAfterThreeRestartsAndInsideTheScreen) {
    XServer x;
    if (x.display.empty()) GTEST_SKIP() << "no Xvfb or openbox here";
    platform::Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path dir = testing_support::ScratchPath("window-place");
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json")
        << R"({"window": {"x": 200, "y": 150, "width": 800, "height": 450}})";
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        Started s = StartAndClose(dir);
        EXPECT_EQ(s.x, 200);
        EXPECT_EQ(s.y, 150);
        EXPECT_EQ(s.width, 800);
    }

    std::ofstream(dir / "settings.json")
        << R"({"window": {"x": 1500, "y": 800, "width": 2560, "height": 1440}})";
    Started big = StartAndClose(dir);
    EXPECT_LE(big.width, 1600);
    EXPECT_LE(big.height, 900);
    EXPECT_GE(big.x, 0);
    EXPECT_GE(big.y, 0);
    EXPECT_LE(big.x + big.width, 1600);
    EXPECT_LE(big.y + big.height, 900);
    fs::remove_all(dir);
    platform::Log::SetEcho(true);
}
