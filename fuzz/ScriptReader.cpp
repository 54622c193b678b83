/*
 * Splits the fuzz bytes into QA driver lines twice, once as a script file and once as inline
 * commands. Each reading is checked in full, then only its quick lines are run, against one game
 * kept between calls, so what one input changes in the game is still there for the next.
 */
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "fuzz/FuzzTargets.h"
#include "platform/Log.h"

namespace fuzz {
namespace {

// The verbs that finish at once whatever their arguments; the others run frames.
bool Quick(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    return verb == "get" || verb == "set" || verb == "expect" || verb == "scene" ||
           verb == "inspect" || verb == "tree" || verb == "enemies";
}

// One game for the whole run, started once, past the loader's first frames.
struct Game {
    CommandLine line;
    std::unique_ptr<GameSession> session;
    std::ostringstream out;
    // Writes into out, so it is declared after it and destroyed before it.
    std::unique_ptr<QaDriver> driver;
    Game() {
        platform::Log::SetEcho(false);
        line.headless = true;
        line.seed = 0;
        session = std::make_unique<GameSession>(
            line, std::filesystem::temp_directory_path() / "brawler-fuzz-script");
        for (int i = 0; i < 30; ++i) session->Step();
        driver = std::make_unique<QaDriver>(*session, out);
    }
};

void ReadAndRun(QaDriver& driver, const std::vector<std::string>& lines) {
    driver.Check(lines);
    std::vector<std::string> quick;
    // Lines that would step frames are only checked, which keeps one input such as "frames
    // 5184000" from taking up the run.
    for (const std::string& line : lines)
        if (Quick(line)) quick.push_back(line);
    driver.Run(quick);
}

}  // namespace

void ScriptReader(const uint8_t* data, size_t size) {
    static Game game;
    std::string text(reinterpret_cast<const char*>(data), size);
    ReadAndRun(*game.driver, QaDriver::LinesOfFile(text));
    ReadAndRun(*game.driver, QaDriver::LinesOfInline(text));
    // Both buffers outlive the call and would grow with each input.
    game.out.str("");
    platform::Log::Clear();
}

}  // namespace fuzz
