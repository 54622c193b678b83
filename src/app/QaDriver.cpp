/*
 * Turns script lines into commands, checks them against a table of verbs and runs them in order on
 * the session. The constructor fills the table, which pairs a verb with its argument limits, a
 * handler and, for some, a checker. Read must accept the whole script before Run calls a handler,
 * so handlers can index words and reuse parsed text without checking again. Game time passes
 * through Frames and Step, which share the stopped_ flag with Run. The first status other than kOk
 * ends the script and becomes its result.
 */
#include "app/QaDriver.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/AdMode.h"
#include "core/GameManager.h"
#include "core/GameOperations.h"
#include "core/GameStateFields.h"
#include "enemies/EnemyBase.h"
#include "platform/AudioSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ParseNumber.h"
#include "platform/PointerRouter.h"
#include "platform/PrefStore.h"
#include "platform/SceneQuery.h"

namespace {

// Every whitespace character separates words alike: space, tab, newline, vertical tab, form
// feed and carriage return.
constexpr const char* kSpace = " \t\n\v\f\r";

// For the last word e is npos: substr cuts the oversized length at the end of the line, and
// handing npos on to b ends the loop.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (size_t b = line.find_first_not_of(kSpace); b != std::string::npos;) {
        size_t e = line.find_first_of(kSpace, b);
        words.push_back(line.substr(b, e - b));
        b = e == std::string::npos ? e : line.find_first_not_of(kSpace, e);
    }
    return words;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(kSpace);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(kSpace);
    return s.substr(b, e - b + 1);
}

// The line after its first `count` words, trimmed.
std::string AfterWords(const std::string& line, size_t count) {
    // Each turn passes one word and the space behind it, so spacing inside the remainder survives.
    // With a count of 1, "title  Big  Bob" gives "Big  Bob". A line with too few words gives an
    // empty string.
    size_t at = line.find_first_not_of(kSpace);
    for (size_t i = 0; i < count && at != std::string::npos; ++i) {
        at = line.find_first_of(kSpace, at);
        if (at != std::string::npos) at = line.find_first_not_of(kSpace, at);
    }
    return at == std::string::npos ? "" : Trim(line.substr(at));
}

// Seconds for wait and until: a finite number from 0 to a day.
bool ParseSeconds(const std::string& text, double& seconds) {
    return platform::ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0 &&
           seconds <= QaDriver::kMaxSeconds;
}

using Problem = std::optional<std::string>;

// A missing word is no problem here, which is how the optional timeout of `until` passes. For
// `wait` the word is sure to exist, because Read checks the argument count before it calls a
// checker.
Problem SecondsAt(const std::vector<std::string>& words, size_t i, const char* problem) {
    double seconds = 0;
    if (i < words.size() && !ParseSeconds(words[i], seconds)) return problem;
    return std::nullopt;
}

// A field of the game state, or `scene` where the verb takes it.
Problem KnownField(const std::string& name, bool sceneToo) {
    if ((sceneToo && name == "scene") || GameStateFields::IsField(name)) return std::nullopt;
    return "no game state field " + name;
}

// Numbers compare as numbers (1 equals 1.0), everything else as text.
bool SameValue(const std::string& actual, const std::string& wanted) {
    double a = 0, w = 0;
    // The tolerance grows with the wanted value but never falls below 0.0001: wanting 2000 accepts
    // 1999.9, since 0.1 is within 0.2, while wanting 0.5 refuses 0.501. If either side is not a
    // number, the texts must match exactly.
    if (platform::ParseNumber(actual, a) && platform::ParseNumber(wanted, w))
        return std::fabs(a - w) <= 1e-4 * std::max(1.0, std::fabs(w));
    return actual == wanted;
}

// Strings are quoted so that a stored text "1" can be told from the integer 1. Floats go through a
// stream for its shorter form, 0.5 rather than the 0.500000 of to_string.
std::string FormatPref(const platform::PrefStore::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        std::ostringstream s;
        s << *f;
        return s.str();
    }
    return "\"" + std::get<std::string>(v) + "\"";
}

}  // namespace

// The handlers stored in the table capture this, so the table works only for the object that built
// it. The session and the stream are held by reference and must outlive the driver.
QaDriver::QaDriver(GameSession& session, std::ostream& out) : session_(session), out_(out) {
    AddVerbs();
}

// A number that parses but is out of range is still left in frames, so use it only when the result
// is true.
bool QaDriver::ParseFrames(const std::string& text, long least, long& frames) {
    return platform::ParseNumber(text, frames) && frames >= least && frames <= kMaxFrames;
}

// Blank and comment lines are kept, so that a line's index plus one is its number in the file. A
// carriage return left by getline goes later, when Read trims the line.
std::vector<std::string> QaDriver::LinesOfFile(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> QaDriver::LinesOfInline(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (char ch : text) {
        if (ch == ';') {
            lines.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    lines.push_back(current);
    return lines;
}

// Read skips lines by this same test, so the two must change together; otherwise a script could
// pass here and still run nothing.
bool QaDriver::HasCommands(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::string text = Trim(line);
        if (!text.empty() && text[0] != '#') return true;
    }
    return false;
}

// The two numbers in an entry are the least and most arguments, without the verb itself. A checker
// sees only the command, before any frame has run, so it may index only the words that the minimum
// guarantees, and what depends on the running game is left to the handler.
void QaDriver::AddVerbs() {
    verbs_["frames"] = {1, 1,
                        [this](const Command& c) {
                            long n = 0;
                            // The result needs no test, because the checker below has already
                            // accepted this text.
                            ParseFrames(c.words[1], 0, n);
                            Frames(n);
                            return kOk;
                        },
                        [](const Command& c) -> Problem {
                            long n = 0;
                            if (ParseFrames(c.words[1], 0, n)) return std::nullopt;
                            return "frames needs a count from 0 to 5184000";
                        }};
    verbs_["wait"] = {1, 1, [this](const Command& c) { return DoWait(c); },
                      [](const Command& c) {
                          return SecondsAt(c.words, 1, "wait needs seconds from 0 to 86400");
                      }};
    verbs_["until"] = {2, 3, [this](const Command& c) { return DoUntil(c); },
                       [](const Command& c) {
                           // The timeout is looked at first, so a line that is wrong in both
                           // places is reported for its timeout.
                           Problem timeout =
                               SecondsAt(c.words, 3, "bad timeout: seconds from 0 to 86400");
                           return timeout ? timeout : KnownField(c.words[1], true);
                       }};
    verbs_["scene"] = {0, 0, [this](const Command&) {
                           out_ << "scene " << session_.GetEngine().ActiveScene() << std::endl;
                           return kOk;
                       }};
    verbs_["tap"] = {1, 1, [this](const Command& c) { return DoTap(c); }};
    verbs_["key"] = {1, 1, [this](const Command& c) {
                         session_.GetEngine().input->PressKey(c.words[1]);
                         Frames(1);
                         return kOk;
                     }};
    verbs_["get"] = {1, 1, [this](const Command& c) { return DoGet(c); },
                     [](const Command& c) { return KnownField(c.words[1], false); }};
    // With no upper limit the value may contain spaces. The rest lacks the verb already, so
    // dropping one more word, the field, leaves the whole value.
    verbs_["set"] = {2, -1, [this](const Command& c) { return DoSet(c); },
                     [](const Command& c) {
                         return GameStateFields::CheckSet(c.words[1], AfterWords(c.rest, 1));
                     }};
    // Only the operation's name is checked in advance; its arguments are judged when the call is
    // made.
    verbs_["call"] = {1, -1, [this](const Command& c) { return DoCall(c); },
                      [](const Command& c) -> Problem {
                          for (const std::string& name : GameOperations::Names())
                              if (name == c.words[1]) return std::nullopt;
                          return "no operation " + c.words[1];
                      }};
    verbs_["expect"] = {2, -1, [this](const Command& c) { return DoExpect(c); },
                        [](const Command& c) { return KnownField(c.words[1], true); }};
    verbs_["tree"] = {0, 1, [this](const Command& c) { return DoTree(c); }};
    verbs_["inspect"] = {1, 1, [this](const Command& c) { return DoInspect(c); }};
    verbs_["audio"] = {0, 0, [this](const Command& c) { return DoAudio(c); }};
    verbs_["prefs"] = {0, 0, [this](const Command& c) { return DoPrefs(c); }};
    verbs_["log"] = {0, 0, [this](const Command& c) { return DoLog(c); }};
    verbs_["enemies"] = {0, 0, [this](const Command& c) { return DoEnemies(c); }};
    // DoAd dereferences the parsed mode without a test, so this checker must keep refusing names
    // that AdModeByName does not know.
    verbs_["ad"] = {1, 1, [this](const Command& c) { return DoAd(c); },
                    [](const Command& c) -> Problem {
                        if (AdModeByName(c.words[1])) return std::nullopt;
                        return "ad needs ready, never or early";
                    }};
    // This also adds the keyboard ring's verb, through AddNavigationVerbs.
    AddPointerVerbs();
}

QaDriver::Status QaDriver::Check(const std::vector<std::string>& lines) {
    std::vector<Command> commands;
    return Read(lines, commands);
}

QaDriver::Status QaDriver::Run(const std::vector<std::string>& lines) {
    std::vector<Command> commands;
    if (Status status = Read(lines, commands); status != kOk) return status;
    for (const Command& c : commands) {
        // The lookup cannot throw, since Read found the same verb in the table.
        Status status = verbs_.at(c.words[0]).run(c);
        // A handler may end its answer with a plain newline, as DoNav does; the flush brings it
        // out before the next command starts.
        out_.flush();
        // This comes before the status test, so a closed window ends the script with kOk whatever
        // the handler returned.
        if (stopped_) {
            out_ << "script stopped at line " << c.line << ": the window was closed" << std::endl;
            return kOk;
        }
        if (status != kOk) return status;
    }
    return kOk;
}

// Stops at the first bad line, leaving the commands before it in the vector, so the vector is
// complete only when the result is kOk. The order of the tests matters: verb, then argument count,
// then checker, which relies on the count.
QaDriver::Status QaDriver::Read(const std::vector<std::string>& lines,
                                std::vector<Command>& commands) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        // The number counts skipped lines too, so that messages point at the line as written. The
        // trimmed line is not empty, so words[0] exists.
        Command c{static_cast<int>(i + 1), Words(line), AfterWords(line, 1)};
        auto verb = verbs_.find(c.words[0]);
        if (verb == verbs_.end())
            return Fail(c, "unknown command '" + c.words[0] + "'", kBadScript);
        // `until scene Menu 10` has four words and so three arguments, the most that `until`
        // takes.
        int args = static_cast<int>(c.words.size()) - 1;
        if (args < verb->second.minArgs ||
            (verb->second.maxArgs >= 0 && args > verb->second.maxArgs))
            return Fail(c, "wrong number of arguments for " + c.words[0], kBadScript);
        if (verb->second.check)
            if (Problem problem = verb->second.check(c)) return Fail(c, *problem, kBadScript);
        commands.push_back(std::move(c));
    }
    return kOk;
}

// Returns the status it was given, so that a caller can report and leave in one statement. Any
// status but kBadScript is worded as a failed expectation.
QaDriver::Status QaDriver::Fail(const Command& c, const std::string& message, Status status) {
    const char* kind = status == kBadScript ? "script error" : "expectation failed";
    out_ << kind << " at line " << c.line << ": " << message << std::endl;
    return status;
}

// Ends early once Step refuses a frame, so callers cannot assume that all n were played. A count
// of 0 steps nothing.
void QaDriver::Frames(long n) {
    for (long i = 0; i < n && Step(); ++i) {
    }
}

bool QaDriver::Step() {
    // The stop condition is asked before the frame is played, and may be unset, hence the test of
    // stop_ itself. Once it holds, stopped_ stays true and this driver steps no more frames.
    if (stopped_ || (stop_ && stop_())) {
        stopped_ = true;
        return false;
    }
    session_.Step();
    return true;
}

// Very short waits may step nothing: 0.005 s is 0.3 of a frame and rounds to 0, while 0.03 s is
// 1.8 and gives 2.
QaDriver::Status QaDriver::DoWait(const Command& c) {
    double seconds = 0;
    ParseSeconds(c.words[1], seconds);
    // Real seconds of the headless clock: whole frames of 1/60 s, rounded to the nearest.
    Frames(std::lround(seconds * 60.0));
    return kOk;
}

// `until scene NAME [TIMEOUT]` or `until FIELD VALUE [TIMEOUT]`: frames until it holds.
QaDriver::Status QaDriver::DoUntil(const Command& c) {
    // Without a timeout the limit is 30 seconds, or 1800 frames.
    double timeout = 30;
    if (c.words.size() > 3) ParseSeconds(c.words[3], timeout);
    auto& engine = session_.GetEngine();
    bool isScene = c.words[1] == "scene";
    // Only a field needs the game state; a scene can be awaited before that state exists.
    if (!isScene && !GameManager::instance) return Fail(c, "no game state yet", kBadScript);
    if (!isScene && !GameStateFields::Get(*GameManager::instance, c.words[1]))
        return Fail(c, "no game state field " + c.words[1], kBadScript);
    // The instance is looked up afresh on each call, because the frames stepped in between may
    // change or remove it; a missing one reads as empty text.
    auto current = [&]() -> std::string {
        if (isScene) return engine.ActiveScene();
        auto value = GameManager::instance
                         ? GameStateFields::Get(*GameManager::instance, c.words[1])
                         : std::nullopt;
        return value.value_or("");
    };
    // The value is compared before the first step, so a condition that already holds costs no
    // frame. It is also compared once more after the last: a timeout of 0.1 s allows 6 frames and
    // 7 comparisons, and a timeout of 0 compares once.
    for (long frame = 0; !SameValue(current(), c.words[2]); ++frame) {
        if (frame >= std::lround(timeout * 60.0))
            return Fail(c, c.words[1] + " is " + current() + ", wanted " + c.words[2],
                        kExpectationFailed);
        // A stopped script falls through to kOk here, and Run then prints that the window was
        // closed.
        if (!Step()) break;
    }
    return kOk;
}

QaDriver::Status QaDriver::DoTap(const Command& c) {
    auto& engine = session_.GetEngine();
    // The object is looked up only now, because earlier commands may have changed the scene. A
    // missing one therefore ends a script that has already partly run, with kBadScript.
    platform::GameObject* target = SceneQuery::Resolve(engine, c.words[1]);
    if (!target) return Fail(c, "no object " + c.words[1], kBadScript);
    engine.pointer->Tap(target);
    Frames(1);
    return kOk;
}

QaDriver::Status QaDriver::DoGet(const Command& c) {
    // Whether the game state exists is known only while the script runs, so the handlers that use
    // it test for it themselves.
    if (!GameManager::instance) return Fail(c, "no game state yet", kBadScript);
    auto value = GameStateFields::Get(*GameManager::instance, c.words[1]);
    if (!value) return Fail(c, "no game state field " + c.words[1], kBadScript);
    out_ << c.words[1] << " = " << *value << std::endl;
    return kOk;
}

QaDriver::Status QaDriver::DoSet(const Command& c) {
    if (!GameManager::instance) return Fail(c, "no game state yet", kBadScript);
    std::string value = AfterWords(c.rest, 1);
    // Set returns a message when it refuses the value and nothing on success, which prints no
    // answer.
    if (auto error = GameStateFields::Set(*GameManager::instance, c.words[1], value))
        return Fail(c, *error, kBadScript);
    return kOk;
}

QaDriver::Status QaDriver::DoCall(const Command& c) {
    if (!GameManager::instance) return Fail(c, "no game state yet", kBadScript);
    // Words 0 and 1 are the verb and the operation. At least one argument is required, so begin()
    // + 2 is at most end(), which gives an empty list.
    std::vector<std::string> args(c.words.begin() + 2, c.words.end());
    std::string error;
    auto result = GameOperations::Call(*GameManager::instance, c.words[1], args, error);
    if (!result) return Fail(c, error, kBadScript);
    out_ << c.words[1] << " = " << *result << std::endl;
    return kOk;
}

QaDriver::Status QaDriver::DoExpect(const Command& c) {
    // Takes all the text after the field, so a value with spaces can be expected, whereas `until`
    // compares a single word.
    std::string wanted = AfterWords(c.rest, 1);
    std::string actual;
    if (c.words[1] == "scene") {
        actual = session_.GetEngine().ActiveScene();
    } else {
        if (!GameManager::instance) return Fail(c, "no game state yet", kBadScript);
        auto value = GameStateFields::Get(*GameManager::instance, c.words[1]);
        if (!value) return Fail(c, "no game state field " + c.words[1], kBadScript);
        actual = *value;
    }
    if (!SameValue(actual, wanted))
        return Fail(c, c.words[1] + " is " + actual + ", wanted " + wanted, kExpectationFailed);
    return kOk;
}

QaDriver::Status QaDriver::DoTree(const Command& c) {
    auto& engine = session_.GetEngine();
    platform::GameObject* root = nullptr;
    // The path is resolved only when one was given, so the failure is a path that finds nothing.
    // Without a path root stays null and goes to Tree like that.
    if (c.words.size() > 1 && !(root = SceneQuery::Resolve(engine, c.words[1])))
        return Fail(c, "no object " + c.words[1], kBadScript);
    out_ << SceneQuery::Tree(engine, root) << std::endl;
    return kOk;
}

QaDriver::Status QaDriver::DoInspect(const Command& c) {
    platform::GameObject* target = SceneQuery::Resolve(session_.GetEngine(), c.words[1]);
    if (!target) return Fail(c, "no object " + c.words[1], kBadScript);
    out_ << SceneQuery::Inspect(*target) << std::endl;
    return kOk;
}

QaDriver::Status QaDriver::DoAudio(const Command&) {
    // A channel may have no clip, so the pointer is tested before its name is read. Playing is
    // tested before paused and wins if both are set.
    for (const auto& ch : session_.GetEngine().audio->Channels()) {
        out_ << "channel " << ch.owner << " clip=" << (ch.clip ? ch.clip->name : "none")
             << (ch.playing  ? " playing"
                 : ch.paused ? " paused"
                             : " stopped")
             << (ch.loop ? " loop" : "") << " volume=" << ch.volume << " time=" << ch.time
             << std::endl;
    }
    return kOk;
}

QaDriver::Status QaDriver::DoPrefs(const Command&) {
    for (const auto& [key, value] : session_.GetEngine().prefs->Entries())
        out_ << key << " = " << FormatPref(value) << std::endl;
    return kOk;
}

QaDriver::Status QaDriver::DoLog(const Command&) {
    for (const auto& line : platform::Log::Lines()) out_ << "log: " << line << std::endl;
    return kOk;
}

QaDriver::Status QaDriver::DoEnemies(const Command& c) {
    if (!GameManager::instance) return Fail(c, "no game state yet", kBadScript);
    for (const EnemyBase* e : EnemyBase::Listed()) {
        // The line is built in its own stream so that fixed, the precision and boolalpha do not
        // stick to out_ and change the numbers of later answers. An x of 3.14159 prints as 3.14,
        // and the precision of 10 then keeps large floating values out of exponent form.
        std::ostringstream line;
        line << "enemy " << e->type << " id=" << e->id << " lane=" << e->curLine
             << " x=" << std::fixed << std::setprecision(2) << e->transform().Position().x
             << std::defaultfloat << std::setprecision(10) << " hp=" << e->curHp << "/" << e->maxHp
             << " active=" << std::boolalpha << e->isActive << " state=" << e->state;
        out_ << line.str() << std::endl;
    }
    return kOk;
}
