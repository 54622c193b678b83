/*
 * Checks how the window's size, position and fullscreen flag pass through settings.json in a data
 * folder. Tests put text in the file or save a WindowPlacement, then load it back and compare; the
 * last test lets a real front end on a session open and close in between. The fixture gives each
 * test a scratch folder of its own, so the file on disk is the state its steps share.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/Settings.h"
#include "app/WindowFrontEnd.h"
#include "app/WindowPlacement.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace {

namespace fs = std::filesystem;

class WindowPlacementTest : public ::testing::Test {
protected:
    // Runs while the test is already current, so the folder carries its name and tests in this
    // fixture don't share files.
    fs::path dir = testing_support::ScratchPath(
        std::string("placement-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        platform::Log::SetEcho(false);
        // Clears what an aborted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Load that follows.
    void Write(const std::string& text) { std::ofstream(dir / "settings.json") << text; }
    std::string Read() const {
        std::ifstream in(dir / "settings.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(WindowPlacementTest, TheSettingsFileKeepsTheWindowAndItsOtherKeys) {
    Write(R"({"adMode": "never", "statisticsHost": "https://example.org/"})");
    WindowPlacement placed;
    placed.width = 1600;
    placed.height = 900;
    placed.x = 40;
    placed.y = -20;
    placed.fullscreen = true;
    ASSERT_TRUE(placed.Save(dir));

    WindowPlacement read = WindowPlacement::Load(dir);
    EXPECT_EQ(read.width, 1600);
    EXPECT_EQ(read.height, 900);
    // x and y are optionals: an empty one compares unequal to a number, so this also proves the
    // position was set.
    EXPECT_EQ(read.x, 40);
    EXPECT_EQ(read.y, -20);
    EXPECT_TRUE(read.fullscreen);
    Settings settings = Settings::Load(dir);
    EXPECT_EQ(settings.adMode, "never") << Read();
    EXPECT_EQ(settings.statisticsHost, "https://example.org/");
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
}

// Width and height stand or fall together: 1920 with "tall" gives 1280x720, not 1920x720. A lone x
// is dropped too, yet the valid 1024x576 beside it stays.
TEST_F(WindowPlacementTest, AnythingOutOfReasonOpensTheDefaultWindow) {
    struct Case {
        const char* file;
        int width, height;
        bool placed;
    } cases[] = {
        {"", 1280, 720, false},
        {"not json", 1280, 720, false},
        {R"({"window": "big"})", 1280, 720, false},
        {R"({"window": {"width": 100, "height": 50}})", 1280, 720, false},
        {R"({"window": {"width": 1920, "height": "tall"}})", 1280, 720, false},
        {R"({"window": {"width": 99999999999, "height": 900}})", 1280, 720, false},
        {R"({"window": {"width": 1024, "height": 576, "x": 10}})", 1024, 576, false},
        {R"({"window": {"width": 1024, "height": 576, "x": 10, "y": 30}})", 1024, 576, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file);
        WindowPlacement p = WindowPlacement::Load(dir);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.x.has_value(), c.placed);
        EXPECT_EQ(p.y.has_value(), c.placed);
        EXPECT_FALSE(p.fullscreen);
    }
}

TEST_F(WindowPlacementTest, SavingIntoAnUnreadableFileStartsItAfresh) {
    Write("{ broken");
    WindowPlacement p;
    p.width = 800;
    p.height = 450;
    ASSERT_TRUE(p.Save(dir));
    nlohmann::json doc = nlohmann::json::parse(Read());
    EXPECT_EQ(doc["window"]["width"], 800);
    // No position was set on p, so the key must be absent rather than written as some default
    // number.
    EXPECT_FALSE(doc["window"].contains("x"));
}

// A saved size past every display (drawn at a crawl, or never shown whole) opens inside the
// largest one, on SDL's offscreen display.
TEST_F(WindowPlacementTest, AHugeSavedSizeOpensInsideTheLargestDisplay) {
    // The driver has to be chosen before OpenDisplay starts SDL's video; the audio line keeps a
    // driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const char* saved : {R"({"window": {"width": 16384, "height": 9216}})",
                              R"({"window": {"width": 320, "height": 16384}})"}) {
        SCOPED_TRACE(saved);
        Write(saved);
        GameSession session(CommandLine{}, dir);
        if (!WindowFrontEnd::OpenDisplay()) GTEST_SKIP() << "no offscreen display";
        SDL_Rect display{};
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
        {
            WindowFrontEnd window(session);
            SDL_Window* opened = nullptr;
            // Looks the window up by trying ids, because the second pass may get a higher id than
            // the first.
            for (Uint32 id = 1; id < 64 && !opened; ++id) opened = SDL_GetWindowFromID(id);
            ASSERT_NE(opened, nullptr);
            int width = 0, height = 0;
            SDL_GetWindowSize(opened, &width, &height);
            EXPECT_LE(width, display.w);
            EXPECT_LE(height, display.h);
        }
        // Read after the block has destroyed the window, so this is what remains on disk once it
        // has closed.
        const WindowPlacement kept = WindowPlacement::Load(dir);
        EXPECT_LE(kept.width, display.w);
        EXPECT_LE(kept.height, display.h);
        // Matters for 320x16384: shrinking the height to fit must not leave a width below the
        // minimum.
        EXPECT_GE(kept.width, WindowPlacement::kMinWidth);
    }
}
