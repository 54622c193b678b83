#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "app/autoplay/Autoplay.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace testing_support {

// The player bot on a fresh headless game in a data folder of its own, removed afterwards. A
// test may first bring the game somewhere with a QA script (the bot itself never does that).
struct AutoplayRun {
    std::filesystem::path dir;
    std::optional<GameSession> session;
    std::optional<Autoplay> bot;
    CampaignEnd end;

    explicit AutoplayRun(uint32_t seed = 7, std::string name = "") {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        if (name.empty()) name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = ScratchPath("autoplay-" + name);
        std::filesystem::remove_all(dir);
        CommandLine line;
        line.headless = true;
        line.seed = seed;
        line.adMode = "ready";
        session.emplace(line, dir);
        bot.emplace(session->GetEngine(), seed);
    }
    ~AutoplayRun() {
        bot.reset();
        session.reset();
        std::filesystem::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // Runs QA commands (separated by ';') before the bot takes over.
    void Prepare(const std::string& script) {
        std::ostringstream out;
        QaDriver driver(*session, out);
        ASSERT_EQ(driver.Run(QaDriver::LinesOfInline(script)), QaDriver::kOk) << out.str();
    }
    const CampaignEnd& Play(std::optional<int> untilStage = std::nullopt) {
        end = bot->Play(untilStage);
        return end;
    }
    platform::Engine& GetEngine() { return session->GetEngine(); }
};

}  // namespace testing_support
