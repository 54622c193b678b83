#include "app/HeadlessFrontEnd.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/QaDriver.h"
#include "app/Screenshot.h"

namespace {
constexpr long kDefaultFrames = 600;  // ten seconds: through the loader into the first scene
}

int RunHeadless(GameSession& session, const CommandLine& line) {
    std::optional<Screenshot> shot;
    if (!line.screenshot.empty()) shot.emplace(line.screenshot, line.screenshotAt).Attach(session);
    std::vector<std::string> script;
    if (!line.scriptFile.empty()) {
        std::ifstream in(line.scriptFile);
        if (!in) {
            std::cerr << "brawler: cannot read script " << line.scriptFile << "\n";
            return QaDriver::kBadScript;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = QaDriver::LinesOfFile(text.str());
    } else if (!line.scriptText.empty()) {
        script = QaDriver::LinesOfInline(line.scriptText);
    }
    if (!script.empty()) {
        QaDriver driver(session, std::cout);
        int status = driver.Run(script);
        if (status == QaDriver::kOk && line.frames)
            for (long i = 0; i < *line.frames; ++i) session.Step();
        return status == QaDriver::kOk && shot ? shot->Finish(session) : status;
    }
    if (shot) return shot->Finish(session);
    long frames = line.frames.value_or(kDefaultFrames);
    for (long i = 0; i < frames; ++i) session.Step();
    std::cout << "headless: ran " << frames << " frames, scene "
              << session.GetEngine().ActiveScene() << "\n";
    return 0;
}
