#pragma once
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "platform/ButtonNavigator.h"

// Runs a script of QA commands against a running game and prints one line per answer. The
// language is documented in docs/QA_DRIVER.md.
class QaDriver {
public:
    enum Status { kOk = 0, kExpectationFailed = 1, kBadScript = 2 };

    // Longest wait a script may ask for, and the frames of it at 60 a second.
    static constexpr double kMaxSeconds = 86400;
    static constexpr long kMaxFrames = 86400L * 60;
    // A frame count from `least` to a day of frames.
    static bool ParseFrames(const std::string& text, long least, long& frames);

    QaDriver(GameSession& session, std::ostream& out);
    // Splits a script file's text into commands, one a line; '#' starts a comment line.
    static std::vector<std::string> LinesOfFile(const std::string& text);
    // Splits -e text into commands at ';'.
    static std::vector<std::string> LinesOfInline(const std::string& text);
    // Whether any line is a command rather than a blank or a comment.
    static bool HasCommands(const std::vector<std::string>& lines);
    // Checks every line first, so a bad script runs nothing; then runs them in order.
    Status Run(const std::vector<std::string>& lines);
    // Ends the script at the first frame after `stop` holds (the window was closed), with one line.
    void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
    // Only the check: kOk, or kBadScript with the first bad line named.
    Status Check(const std::vector<std::string>& lines);

private:
    struct Command {
        int line;
        std::vector<std::string> words;
        std::string rest;  // everything after the verb, as written
    };
    using Handler = std::function<Status(const Command&)>;
    // What is wrong with the command's words, found before anything runs; nothing when fine.
    using Checker = std::function<std::optional<std::string>(const Command&)>;
    struct Verb {
        int minArgs;
        int maxArgs;  // -1: any number
        Handler run;
        Checker check = {};
    };

    void AddVerbs();
    Status Read(const std::vector<std::string>& lines, std::vector<Command>& commands);
    Status Fail(const Command& c, const std::string& message, Status status);
    void Frames(long n);
    // One frame, unless the script was told to stop.
    bool Step();

    Status DoWait(const Command& c);
    Status DoUntil(const Command& c);
    Status DoTap(const Command& c);
    Status DoGet(const Command& c);
    Status DoSet(const Command& c);
    Status DoCall(const Command& c);
    Status DoExpect(const Command& c);
    Status DoTree(const Command& c);
    Status DoInspect(const Command& c);
    Status DoAudio(const Command& c);
    Status DoPrefs(const Command& c);
    Status DoLog(const Command& c);
    Status DoEnemies(const Command& c);
    Status DoAd(const Command& c);  // QaAds.cpp

    // The pointer verbs and the crafting readout (QaPointer.cpp).
    void AddPointerVerbs();
    Status DoPointer(const Command& c);
    Status DoDrag(const Command& c);
    Status DoGrids(const Command& c);
    Status DoTargets(const Command& c);  // QaTargets.cpp

    // The keyboard's ring, as the window's arrows, Enter and Escape move and press it
    // (QaNavigation.cpp).
    void AddNavigationVerbs();
    Status DoNav(const Command& c);
    std::optional<platform::ButtonNavigator> navigator_;

    GameSession& session_;
    std::ostream& out_;
    std::map<std::string, Verb> verbs_;
    std::function<bool()> stop_;
    bool stopped_ = false;
};
