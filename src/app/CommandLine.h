#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the program was asked to do on its command line.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool frameStats = false;  // --frame-stats: the window prints its frame times at the end
    bool window = false;      // --window: a QA script runs in the window, at real time
    bool verbose = false;     // --verbose: the libraries' own start-up lines reach the terminal
    std::optional<uint32_t> seed;           // --seed N; none: the random stream's own start
    std::string dataDir;                    // empty: the user's data directory
    std::string scriptFile;                 // --script FILE
    std::optional<std::string> scriptText;  // -e 'cmd; cmd', even when empty
    std::optional<long> frames;             // --frames N: stop after N frames
    bool autoplay = false;                  // --autoplay: the player bot plays the campaign
    std::string reportDir;                  // --report DIR: where the bot's campaign report goes
    std::optional<int> untilStage;          // --until stage:S: the bot stops once S stages are done
    std::string screenshot;                 // --screenshot FILE
    float screenshotAt = 0;                 // --at SECONDS
    std::pair<int, int> screenshotSize{1280, 720};  // --size WxH
    // Settings that may also come from the settings file; the flag wins.
    std::optional<std::string> statisticsHost;
    std::optional<std::string> privacyUrl;
    std::optional<std::string> adAppKey;
    std::optional<std::string> adMode;
    std::optional<std::string> language;
    bool assist = false;  // --assist: assist mode for this run (the bot's report with it)

    // Parses argv; on a bad flag returns nothing and writes the reason into `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Usage();
};
