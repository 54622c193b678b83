#include <iostream>

#include "app/AutoplayFrontEnd.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "app/WindowFrontEnd.h"

int main(int argc, char** argv) {
    std::string error;
    auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "brawler: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (line->version) {
        std::cout << "brawler " << BRAWLER_VERSION << "\n";
        return 0;
    }
    std::filesystem::path dataDir =
        line->dataDir.empty() ? DefaultDataDir() : std::filesystem::path(line->dataDir);
    // The bot watches rewarded videos to the end unless told otherwise.
    if (line->autoplay && !line->adMode) line->adMode = "ready";
    // A file where the data folder should be would only show once the first save failed.
    std::error_code code;
    if (std::filesystem::exists(dataDir, code) && !std::filesystem::is_directory(dataDir, code)) {
        std::cerr << "brawler: the data folder " << dataDir.string() << " is not a folder\n";
        return 2;
    }
    GameSession session(*line, dataDir);
    if (line->autoplay) return RunAutoplay(session, *line);
    // Screenshots, and QA scripts unless --window, run headless; the window needs a display.
    bool scripted = !line->scriptFile.empty() || line->scriptText.has_value();
    bool headless = line->headless || !line->screenshot.empty() || (scripted && !line->window);
    if (!headless) {
        if (WindowFrontEnd::OpenDisplay(line->verbose))
            return WindowFrontEnd(session, line->verbose).Run(*line);
        std::cout << "brawler: no display; running headless\n";
    }
    return RunHeadless(session, *line);
}
