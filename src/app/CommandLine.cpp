/*
 * Turns the program's arguments into a CommandLine, or into one message saying why they were
 * refused. Plain switches are matched in Parse itself; flags with a value go through a table of
 * setters, which store the value and answer whether it is acceptable. Combinations are checked
 * after the whole list has been read, so the order of the flags does not matter to them. The first
 * problem ends the parse and the half-filled line is dropped.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/AdMode.h"
#include "platform/ParseNumber.h"

namespace {

using Setter = std::function<bool(CommandLine&, const std::string&)>;

// Flags that take a value, with what they set; false means the value is not acceptable.
const std::map<std::string, Setter>& ValueFlags() {
    // Built on the first call and kept for the rest of the run, so the two calls Parse makes in
    // one condition see the same map and their iterators can be compared.
    static const std::map<std::string, Setter> flags = {
        {"--seed",
         [](CommandLine& c, const std::string& v) {
             // Parsed into a local first, so the optional is filled only by a good number and a
             // run without the flag can be told from one with --seed 0.
             uint32_t seed = 0;
             if (!platform::ParseNumber(v, seed)) return false;
             c.seed = seed;
             return true;
         }},
        {"--data-dir",
         [](CommandLine& c, const std::string& v) {
             // A setter may store first and judge afterwards: on false, Parse returns nothing and
             // the stored value goes with the line.
             c.dataDir = v;
             return !v.empty();
         }},
        {"--script",
         [](CommandLine& c, const std::string& v) {
             c.scriptFile = v;
             return !v.empty();
         }},
        {"-e",
         [](CommandLine& c, const std::string& v) {
             // Empty text is accepted. The optional then holds an empty script, which still counts
             // as a script in the checks at the end of Parse.
             c.scriptText = v;
             return true;
         }},
        {"--frames",
         [](CommandLine& c, const std::string& v) {
             long n = 0;
             // The optional must hold a value before *c.frames can be passed as the place to parse
             // into. 0 is accepted, -1 is not.
             c.frames = n;
             return platform::ParseNumber(v, *c.frames) && *c.frames >= 0;
         }},
        {"--report",
         [](CommandLine& c, const std::string& v) {
             c.reportDir = v;
             return !v.empty();
         }},
        {"--until",
         [](CommandLine& c, const std::string& v) {
             const std::string prefix = "stage:";
             int stage = 0;
             // Searching backwards from position 0 can match only at the start, so this is a
             // prefix test. For "stage:3" the first six characters are cut off and "3" is parsed;
             // a bare "3" is refused.
             if (v.rfind(prefix, 0) != 0 || !platform::ParseNumber(v.substr(prefix.size()), stage))
                 return false;
             c.untilStage = stage;
             return stage >= 1 && stage <= 20;
         }},
        {"--screenshot",
         [](CommandLine& c, const std::string& v) {
             c.screenshot = v;
             return !v.empty();
         }},
        {"--at",
         [](CommandLine& c, const std::string& v) {
             // The sign test alone would let infinity through, a moment that game time never
             // reaches.
             return platform::ParseNumber(v, c.screenshotAt) && std::isfinite(c.screenshotAt) &&
                    c.screenshotAt >= 0;
         }},
        {"--size",
         [](CommandLine& c, const std::string& v) {
             // In "1280x720" the x is at index 4, so the width comes from "1280" and the height
             // from "720". With the x in last place, x + 1 equals the length, for which substr
             // gives empty text and does not throw.
             size_t x = v.find('x');
             if (x == std::string::npos) return false;
             int w = 0, h = 0;
             if (!platform::ParseNumber(v.substr(0, x), w) ||
                 !platform::ParseNumber(v.substr(x + 1), h))
                 return false;
             c.screenshotSize = {w, h};
             // Width and height have their own upper bounds: 7680x4320 passes, 4320x7680 fails on
             // its height.
             return w >= 16 && h >= 16 && w <= 7680 && h <= 4320;
         }},
        {"--stats-host",
         [](CommandLine& c, const std::string& v) {
             c.statisticsHost = v;
             return true;
         }},
        {"--privacy-url",
         [](CommandLine& c, const std::string& v) {
             c.privacyUrl = v;
             return true;
         }},
        {"--ad-key",
         [](CommandLine& c, const std::string& v) {
             c.adAppKey = v;
             return true;
         }},
        {"--ad-mode",
         [](CommandLine& c, const std::string& v) {
             c.adMode = v;
             // The name is only tested here and kept as text; GameSession looks it up again once
             // ApplyFlags has run.
             return AdModeByName(v).has_value();
         }},
        {"--language",
         [](CommandLine& c, const std::string& v) {
             c.language = v;
             return !v.empty();
         }},
    };
    return flags;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Sets a switch and reads on, so a bad flag after --help still makes the parse fail.
            line.help = true;
        } else if (arg == "--autoplay") {
            line.autoplay = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--frame-stats") {
            line.frameStats = true;
        } else if (arg == "--window") {
            line.window = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--assist") {
            line.assist = true;
        } else if (auto flag = ValueFlags().find(arg); flag != ValueFlags().end()) {
            // Without this test a value flag in last place would make args[++i] read past the end.
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, and the loop then steps over it.
            // So "--frames -5" fails as a bad value, not as an unknown option. For a flag given
            // twice the later value replaces the earlier one.
            const std::string& value = args[++i];
            if (!flag->second(line, value)) {
                error = "bad value for " + arg + ": '" + value + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // An empty scriptFile means the flag was not given, since its setter refuses an empty name.
    // scriptText is tested for presence instead, so -e '' beside --script is refused too.
    if (!line.scriptFile.empty() && line.scriptText) {
        error = "--script and -e cannot be used together";
        return std::nullopt;
    }
    if (line.autoplay && (!line.scriptFile.empty() || line.scriptText)) {
        error = "--autoplay cannot be used with a script";
        return std::nullopt;
    }
    if (line.window && (line.headless || !line.screenshot.empty())) {
        error = "--window cannot be used with --headless or --screenshot";
        return std::nullopt;
    }
    // The setters let through neither an empty directory nor a stage outside 1 to 20, so these
    // tests tell whether either flag was given.
    if (!line.autoplay && (line.untilStage || !line.reportDir.empty())) {
        error = "--until and --report need --autoplay";
        return std::nullopt;
    }
    return line;
}

// The adjacent literals join into one string, so each line carries its own newline. Nothing ties
// this text to the flags Parse accepts: a new flag has to be added here by hand.
std::string CommandLine::Usage() {
    return "usage: brawler [--headless | --window] [--seed N] [--data-dir DIR]\n"
           "               [--script FILE | -e 'CMDS']\n"
           "               [--frames N] [--screenshot FILE [--at SECONDS] [--size WxH]]\n"
           "               [--autoplay [--report DIR] [--until stage:S]]\n"
           "               [--stats-host URL] [--privacy-url URL] [--ad-key KEY]\n"
           "               [--ad-mode ready|never|early] [--language CODE]\n"
           "               [--assist] [--frame-stats] [--verbose] [--help] [--version]\n"
           "\n"
           "  --headless       run without a window, as fast as possible, 1/60 s per frame\n"
           "  --window         run a script in the window, its frames at real time\n"
           "  --seed N         seed of the game's random draws, for a repeatable run\n"
           "  --data-dir DIR   where the save and settings.json live\n"
           "  --script FILE    run QA driver commands from FILE (one a line)\n"
           "  -e 'CMDS'        run QA driver commands separated by ';'\n"
           "  --frames N       stop after N frames\n"
           "  --autoplay       the player bot plays the campaign from what the store holds\n"
           "  --report DIR     write the bot's campaign.csv, summary.json, timing.json to DIR\n"
           "  --until stage:S  the bot stops at home once S stages are done\n"
           "  --screenshot F   render a frame to the PNG file F (at --at seconds of game time)\n"
           "  --size WxH       the screenshot's size in pixels (default 1280x720)\n"
           "  --stats-host URL statistics endpoint host (e.g. https://example.org/)\n"
           "  --privacy-url    privacy-policy page opened from the credits\n"
           "  --ad-key KEY     advertising application key\n"
           "  --ad-mode MODE   behaviour of the local advert provider\n"
           "  --language CODE  device language to report (e.g. ru, en)\n"
           "  --assist         assist mode for this run: enemies deal 60% of their damage\n"
           "  --frame-stats    at the window's close, print its frame work and period\n"
           "                   (p50, p99, max)\n"
           "  --verbose        let the display and sound libraries print what they say as\n"
           "                   they start (kept off the terminal otherwise)\n";
}
