/*
 * Puts the settings file into states that cannot be read or written, and checks that loading falls
 * back to defaults and that saving loses nothing. Settings and WindowPlacement load from the same
 * file, and WindowPlacement's Save writes the window size into it beside the other members. The
 * tests therefore load through both, save through one and compare the bytes on disk. The log is
 * shared by the whole process, so Fresh clears it along with the folder before lines are counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "platform/Log.h"
#include "support/FullDisk.h"
#include "support/ScratchPath.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;

class SettingsFileTest : public ::testing::Test {
protected:
    // The test's name is part of the folder's name, so tests that run at the same time do not
    // share files.
    fs::path dir = testing_support::ScratchPath(
        std::string("settingsfile-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    fs::path file = dir / SettingsFile::kName;
    void SetUp() override {
        Log::SetEcho(false);
        Fresh();
    }
    void TearDown() override {
        fs::remove_all(dir);
        Log::SetEcho(true);
    }
    // The loops below call this again for each case, because files kept aside or lines logged by
    // one case would spoil the counts of the next.
    void Fresh() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::Clear();
    }
    void Write(const fs::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // No value means the file could not be opened, which keeps a missing file apart from an empty
    // one. The stream iterators take every byte, whitespace and zero bytes included.
    static std::optional<std::string> Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string{std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().string().find(".corrupt-") != std::string::npos)
                kept.push_back(entry.path());
        return kept;
    }
    static WindowPlacement Sized(int width, int height) {
        WindowPlacement p;
        p.width = width;
        p.height = height;
        return p;
    }
};

// What cannot be read as a JSON object gives the defaults with one line, and is kept aside
// byte for byte, so that the window's close does not write over the player's settings.
TEST_F(SettingsFileTest, AnUnreadableFileGivesTheDefaultsAndIsKeptAside) {
    // Deep enough to exhaust the stack of a parser that calls itself once per level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The UTF-16 case gives its length of 6 because the text contains zero bytes, which would
    // otherwise end it early. The last case has kMaxBytes letters plus 9 bytes of JSON around
    // them, so it is valid JSON and only its size is wrong.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a trailing comma", R"({"adMode": "never",})"},
        {"a comment", "{\"adMode\": \"never\" // quiet\n}"},
        {"UTF-16", std::string("\xff\xfe{\0}\0", 6)},
        {"bad UTF-8", "{\"adMode\": \"\xc3\x28\"}"},
        {"NaN", R"({"adSeconds": NaN})"},
        {"a number past a double", R"({"adSeconds": 1e400})"},
        {"trailing junk", R"({"adMode": "never"} junk)"},
        {"an array", "[]"},
        {"nested 100,000 deep", R"({"a": )" + deep + "}"},
        {"larger than the bound", "{\"a\": \"" + std::string(SettingsFile::kMaxBytes, 'x') + "\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Write(file, c.bytes);
        // Two loads see the broken file's place, yet only one line and one kept file may result,
        // so the second load must not report or keep anything again.
        EXPECT_EQ(Settings::Load(dir).adMode, Settings{}.adMode);
        EXPECT_EQ(WindowPlacement::Load(dir).width, WindowPlacement::kDefaultWidth);
        ASSERT_EQ(Log::Lines().size(), 1u);
        const std::vector<fs::path> kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(Log::Lines()[0].find(kept[0].string()), std::string::npos) << Log::Lines()[0];
        EXPECT_EQ(Bytes(kept[0]), c.bytes);

        // Saving after the fallback has to work and produce a readable file, while the kept bytes
        // stay as they were.
        ASSERT_TRUE(Sized(800, 450).Save(dir));
        EXPECT_EQ(Bytes(kept[0]), c.bytes);
        EXPECT_EQ(WindowPlacement::Load(dir).width, 800);
    }
}

// A folder or a FIFO in the file's place is never read, waited on or replaced: the defaults, one
// line, and the close leaves it as it is.
TEST_F(SettingsFileTest, AFolderOrAFifoInItsPlaceIsLeftAloneWithOneLine) {
    // Opening a FIFO for reading blocks until someone writes to it, so an attempt to read it would
    // show as a test that hangs.
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        Fresh();
        if (fifo)
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else
            fs::create_directories(file / "inside");
        // Both loads and the refused save together may log one line, which has to name the path.
        EXPECT_EQ(Settings::Load(dir).statisticsHost, Settings{}.statisticsHost);
        EXPECT_EQ(WindowPlacement::Load(dir).width, WindowPlacement::kDefaultWidth);
        EXPECT_FALSE(Sized(800, 450).Save(dir));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find(file.string()), std::string::npos) << Log::Lines()[0];
        EXPECT_EQ(fs::is_fifo(file), fifo);
        EXPECT_EQ(fs::is_directory(file / "inside"), !fifo);
        EXPECT_TRUE(KeptAside().empty());
    }
}

// The close writes a fresh temp file: a symlink or a FIFO left at its name is neither written
// through nor waited on, and the other members of the file stay.
TEST_F(SettingsFileTest, WhatLiesAtTheTempNameIsReplacedNotWrittenThrough) {
    const fs::path temp = dir / "settings.json.tmp";
    const fs::path victim = dir / "victim";
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "fifo" : "symlink");
        Fresh();
        Write(file, R"({"adMode": "never"})");
        Write(victim, "mine");
        if (fifo)
            ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0);
        else
            fs::create_symlink(victim, temp);
        ASSERT_TRUE(Sized(1024, 576).Save(dir));
        EXPECT_EQ(Bytes(victim), "mine");
        // symlink_status looks at the link itself. A plain exists would follow it to the victim
        // file and say nothing about the temp name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        EXPECT_EQ(WindowPlacement::Load(dir).width, 1024);
        // The save changes only the window's part, so the adMode written before it must still be
        // there.
        EXPECT_EQ(Settings::Load(dir).adMode, "never");
        EXPECT_TRUE(Log::Lines().empty());
    }
}

// On a full disk the old file stays whole, byte for byte, and one line says so.
TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWholeWithOneLine) {
    testing_support::FullDisk disk(dir);
    // The old file is written before the disk is filled, as there would be no room for it
    // afterwards.
    const std::string before = R"({"adMode": "never", "window": {"width": 1024, "height": 576}})";
    Write(file, before);
    disk.Fill();
    EXPECT_FALSE(Sized(1600, 900).Save(dir));
    EXPECT_EQ(Bytes(file), before);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(disk.Error().message()), std::string::npos) << Log::Lines()[0];
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
    // With space available again the same save succeeds, which shows that the failed attempt left
    // nothing behind that blocks a later one.
    disk.Free();
    EXPECT_TRUE(Sized(1600, 900).Save(dir));
    EXPECT_EQ(WindowPlacement::Load(dir).width, 1600);
}

TEST(SettingsNesting, CountsOnlyBracketsOutsideStrings) {
    // One object and two arrays make three levels, so a limit of 3 holds and 2 does not. The last
    // text has its brackets inside a string, where the escaped quote must not count as the
    // string's end, so only the outer object is a level.
    EXPECT_TRUE(SettingsFile::NestsWithin(R"({"a": [[1]]})", 3));
    EXPECT_FALSE(SettingsFile::NestsWithin(R"({"a": [[1]]})", 2));
    EXPECT_TRUE(SettingsFile::NestsWithin(R"({"a": "[[[[\"{{{{"})", 1));
}

// A saved size is held inside the largest display and the minimum.
TEST(WindowPlacementFit, TheSizeStaysInsideTheDisplayAndTheMinimum) {
    // Each side is held on its own, without keeping the shape: 320x16384 on a 1920x1080 display
    // becomes 320x1080. Where the two limits clash the minimum wins, so 1280x720 on a 200x100
    // display becomes 320x180. A size that fits is not enlarged.
    const struct {
        int width, height, displayWidth, displayHeight, fitWidth, fitHeight;
    } cases[] = {
        {16384, 9216, 1920, 1080, 1920, 1080}, {320, 16384, 1920, 1080, 320, 1080},
        {1280, 720, 1920, 1080, 1280, 720},    {1280, 720, 200, 100, 320, 180},
        {320, 180, 3840, 2160, 320, 180},
    };
    for (const auto& c : cases) {
        WindowPlacement p;
        p.width = c.width;
        p.height = c.height;
        p.FitInside(c.displayWidth, c.displayHeight);
        EXPECT_EQ(p.width, c.fitWidth) << c.width << "x" << c.height;
        EXPECT_EQ(p.height, c.fitHeight) << c.width << "x" << c.height;
    }
}

}  // namespace
