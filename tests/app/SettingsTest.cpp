#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Settings.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace fs = std::filesystem;
using platform::Log;

// A settings file that cannot be read gives the defaults and says so once; a missing one is the
// ordinary case and says nothing.
TEST(Settings, UnreadableFileGivesTheDefaultsWithOneLine) {
    fs::path dir = testing_support::ScratchPath("settings");
    fs::remove_all(dir);
    fs::create_directories(dir);
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(Settings::Load(dir).statisticsHost, Settings{}.statisticsHost);
    EXPECT_TRUE(Log::Lines().empty());

    fs::create_directories(dir / "settings.json" / "inside");
    EXPECT_EQ(Settings::Load(dir).adMode, Settings{}.adMode);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find((dir / "settings.json").string()), std::string::npos)
        << Log::Lines()[0];

    fs::remove_all(dir / "settings.json");
    std::ofstream(dir / "settings.json") << R"({"statisticsHost": "https://stats.example"})";
    EXPECT_EQ(Settings::Load(dir).statisticsHost, "https://stats.example");
    fs::remove_all(dir);
    Log::SetEcho(true);
}

// The credits' two link pages come from the file, and are none by default.
TEST(Settings, TheCreditsLinkPagesAreReadAndEmptyByDefault) {
    fs::path dir = testing_support::ScratchPath("settings-links");
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_TRUE(Settings::Load(dir).rateUrl.empty());
    EXPECT_TRUE(Settings::Load(dir).moreGamesUrl.empty());
    std::ofstream(dir / "settings.json")
        << R"({"rateUrl": "https://example.org/rate", "moreGamesUrl": "https://example.org/more"})";
    Settings read = Settings::Load(dir);
    EXPECT_EQ(read.rateUrl, "https://example.org/rate");
    EXPECT_EQ(read.moreGamesUrl, "https://example.org/more");
    fs::remove_all(dir);
}
