#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace testing_support {

// A fresh headless game on the data folder `dir` running `script` in-process; the answers go to
// `out`. The folder is kept as the game left it, so a second start finds the save.
inline QaDriver::Status RunScript(const std::filesystem::path& dir, const std::string& script,
                                  uint32_t seed, std::ostream& out) {
    CommandLine line;
    line.headless = true;
    line.seed = seed;
    GameSession session(line, dir);
    QaDriver driver(session, out);
    return driver.Run(QaDriver::LinesOfInline(script));
}

// A QA script run in-process against a fresh headless game in its own data folder, which is
// removed afterwards. The log is quiet and starts empty, so a script's `log` shows only its run.
struct ScriptRun {
    std::filesystem::path dir;
    std::ostringstream out;
    QaDriver::Status status = QaDriver::kOk;

    explicit ScriptRun(const std::string& script, uint32_t seed = 7, std::string name = "") {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        if (name.empty()) name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = ScratchPath("run-" + name);
        std::filesystem::remove_all(dir);
        status = RunScript(dir, script, seed, out);
    }
    ~ScriptRun() {
        std::filesystem::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    std::string Text() const { return out.str(); }
    // How often `text` stands in the output.
    int Count(const std::string& text) const {
        std::string s = out.str();
        int n = 0;
        for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1)) ++n;
        return n;
    }
};

}  // namespace testing_support
