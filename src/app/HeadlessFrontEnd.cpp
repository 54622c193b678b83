/*
 * Plays a game session without a window and turns the outcome into an exit status. The script is
 * read before the first step, so an unusable one returns kBadScript with no frame played. A script
 * that was read drives the run; otherwise a requested screenshot does, and failing both a plain
 * count of frames is stepped.
 */
#include "app/HeadlessFrontEnd.h"

#include <iostream>

#include "app/QaDriver.h"
#include "app/Screenshot.h"
#include "app/ScriptFile.h"

namespace {
constexpr long kDefaultFrames = 600;  // ten seconds: through the loader into the first scene
}

// -e text is taken as a script file is: text without a command is no script to run.
bool ReadScript(const CommandLine& line, std::vector<std::string>& script) {
    std::string error;
    std::string source;
    if (!line.scriptFile.empty()) {
        source = "script " + line.scriptFile;
        auto text = ScriptFile::Read(line.scriptFile, error);
        if (text) script = QaDriver::LinesOfFile(*text);
    } else if (line.scriptText) {
        source = "the -e script";
        script = QaDriver::LinesOfInline(*line.scriptText);
    } else {
        return true;
    }
    // A read error takes precedence over the check for commands. Since a requested script without
    // commands is refused here, an empty script after success means that none was asked for.
    if (error.empty() && !QaDriver::HasCommands(script)) error = "it holds no commands";
    if (error.empty()) return true;
    std::cerr << "brawler: cannot read " << source << ": " << error << "\n";
    return false;
}

int RunHeadless(GameSession& session, const CommandLine& line) {
    std::optional<Screenshot> shot;
    if (!line.screenshot.empty())
        shot.emplace(line.screenshot, line.screenshotAt, line.screenshotSize.first,
                     line.screenshotSize.second)
            .Attach(session);
    std::vector<std::string> script;
    if (!ReadScript(line, script)) return QaDriver::kBadScript;
    if (!script.empty()) {
        QaDriver driver(session, std::cout);
        int status = driver.Run(script);
        // These frames come on top of those the script stepped: `wait 1` with 30 frames gives 90
        // steps.
        if (status == QaDriver::kOk && line.frames)
            for (long i = 0; i < *line.frames; ++i) session.Step();
        // A failed script returns its own status and leaves the shot unfinished.
        return status == QaDriver::kOk && shot ? shot->Finish(session) : status;
    }
    if (shot) return shot->Finish(session);
    long frames = line.frames.value_or(kDefaultFrames);
    for (long i = 0; i < frames; ++i) session.Step();
    std::cout << "headless: ran " << frames << " frames, scene "
              << session.GetEngine().ActiveScene() << "\n";
    return 0;
}
