/*
 * Checks that a window placement saved to settings.json comes back unchanged, that saving keeps
 * the other settings in that file, and that unusable contents give a default window. The fixture
 * gives each test a scratch folder of its own, emptied before the test and deleted after it. Tests
 * put raw text in the file with Write, go through Save or Load, and then look at the loaded values
 * or at the raw text from Read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Settings.h"
#include "app/WindowPlacement.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace {

namespace fs = std::filesystem;

class WindowPlacementTest : public ::testing::Test {
protected:
    // This initializer runs as the fixture is constructed, when gtest already knows the current
    // test, so the folder name carries that test's name.
    fs::path dir = testing_support::ScratchPath(
        std::string("placement-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        platform::Log::SetEcho(false);
        // Files left by a run that died before TearDown would otherwise be loaded as settings.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it. Opening it also drops the earlier contents.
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
    EXPECT_EQ(read.x, 40);
    EXPECT_EQ(read.y, -20);
    EXPECT_TRUE(read.fullscreen);
    // Settings reads the same file, so its values show that Save merged the window into it and did
    // not replace the whole.
    Settings settings = Settings::Load(dir);
    EXPECT_EQ(settings.adMode, "never") << Read();
    EXPECT_EQ(settings.statisticsHost, "https://example.org/");
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
}

// A size is judged as a pair: 1920 with height "tall" falls back to 1280 by 720. A position is
// too: x without y is dropped, though the good 1024 by 576 size stays.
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
    // parse throws on malformed text, so any remains of the broken file would fail the test here.
    nlohmann::json doc = nlohmann::json::parse(Read());
    EXPECT_EQ(doc["window"]["width"], 800);
    EXPECT_FALSE(doc["window"].contains("x"));
}
