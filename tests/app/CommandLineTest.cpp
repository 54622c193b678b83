/*
 * Feeds argument lists to CommandLine::Parse and checks which are accepted and what is read from
 * them. Each table row is first compared on acceptance, and the parsed fields are looked at only
 * for an accepted row, since a refused one yields no value. The later tests declare their own
 * Case, which hides the shared one inside them.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> args;
    bool ok;
    // Empty when no stage is asked for; in a refused row it is not compared.
    std::optional<int> untilStage;
};

TEST(CommandLineTest, AutoplayFlags) {
    // The stage runs from 1 to 20, so 0 and 21 are refused, and it needs the "stage:" prefix. Both
    // --until and --report need --autoplay, which in turn does not go with a script.
    const std::vector<Case> cases = {
        {{"--headless", "--autoplay"}, true, std::nullopt},
        {{"--autoplay", "--until", "stage:2", "--report", "out"}, true, 2},
        {{"--autoplay", "--until", "stage:20"}, true, 20},
        {{"--autoplay", "--until", "stage:0"}, false, std::nullopt},
        {{"--autoplay", "--until", "stage:21"}, false, std::nullopt},
        {{"--autoplay", "--until", "2"}, false, std::nullopt},
        {{"--autoplay", "--until", "stage:x"}, false, std::nullopt},
        {{"--until", "stage:2"}, false, std::nullopt},
        {{"--report", "out"}, false, std::nullopt},
        {{"--autoplay", "-e", "frames 1"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        auto line = CommandLine::Parse(c.args, error);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        ASSERT_EQ(line.has_value(), c.ok) << shown << error;
        if (!line) {
            // A refusal must also say why.
            EXPECT_FALSE(error.empty()) << shown;
            continue;
        }
        EXPECT_TRUE(line->autoplay) << shown;
        EXPECT_EQ(line->untilStage, c.untilStage) << shown;
    }
}

TEST(CommandLineTest, WindowRunsAScriptButNotHeadlessOrForAShot) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--window", "-e", "frames 1"}, true},
        {{"--window", "--script", "busy.qa", "--frame-stats", "--frames", "600"}, true},
        {{"--window", "--headless", "-e", "frames 1"}, false},
        {{"--window", "--screenshot", "shot.png"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto line = CommandLine::Parse(c.args, error);
        // Each row begins with --window, so the second argument tells the rows apart in the
        // message.
        ASSERT_EQ(line.has_value(), c.ok) << c.args[1] << error;
        if (c.ok) {
            EXPECT_TRUE(line->window);
        }
    }
}

TEST(CommandLineTest, AShotTakesItsSizeAsWidthByHeight) {
    struct Case {
        const char* size;
        // The well-formed 10x10 and 100000x100 are refused as well, so a size has a lower and an
        // upper limit.
        std::optional<std::pair<int, int>> read;
    } cases[] = {
        {"1024x768", std::pair{1024, 768}},
        {"1278x698", std::pair{1278, 698}},
        {"1024", std::nullopt},
        {"x768", std::nullopt},
        {"10x10", std::nullopt},
        {"100000x100", std::nullopt},
        {"-5x100", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        auto line = CommandLine::Parse({"--screenshot", "s.png", "--size", c.size}, error);
        ASSERT_EQ(line.has_value(), c.read.has_value()) << c.size << error;
        if (line) {
            EXPECT_EQ(line->screenshotSize, *c.read) << c.size;
        }
    }
    // Without --size the shot is 1280 by 720.
    std::string error;
    EXPECT_EQ(CommandLine::Parse({"--screenshot", "s.png"}, error)->screenshotSize,
              (std::pair{1280, 720}));
}

}  // namespace
