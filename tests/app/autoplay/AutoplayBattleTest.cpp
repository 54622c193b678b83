/*
 * Lets the bot play from the Battle scene with a fixed seed and prints its CSV report with the
 * reason the run ended. Only the scripted way into the battle is asserted; how the bot fares is
 * just printed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/QaDriver.h"
#include "app/autoplay/Autoplay.h"
#include "platform/Log.h"
#include "core/GameManager.h"

namespace {

struct Dev : ::testing::Test {};

TEST(AutoplayDev, StageOne) {
    platform::Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "brawler-autoplay-dev";
    // The session keeps its files here, so old ones must go first.
    std::filesystem::remove_all(dir);
    CommandLine line;
    line.headless = true;
    line.seed = 7;
    line.seedGiven = true;
    GameSession session(line, dir);
    std::ostringstream out;
    QaDriver driver(session, out);
    ASSERT_EQ(driver.Run(QaDriver::LinesOfInline(
                  "until scene Intro 5; call TransitionToScene Battle 0.2 false; until scene Battle 5")),
              QaDriver::kOk)
        << out.str();
    Autoplay bot(session, 7);
    CampaignEnd end = bot.Play(std::nullopt);
    std::cout << bot.Report().Csv() << end.reason << " cat=" << GameManager::instance->isCat << "\n";
}

}  // namespace
