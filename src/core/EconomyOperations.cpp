/*
 * Text front for the game's economy functions: each operation checks its arguments, converts them
 * and returns the result as a string. A wrong count or an unreadable number puts the usage line in
 * error and returns nullopt, and the function behind it is not called.
 */
#include "core/EconomyOperations.h"

#include "core/GameManager.h"
#include "platform/ParseNumber.h"

namespace EconomyOperations {
namespace {

// Two whole numbers, for the operations keyed by id and level.
std::optional<std::string> ByIdAndLevel(int (*operation)(int, int), const Args& args,
                                        std::string& error, const char* usage) {
    int id = 0;
    int level = 0;
    // The count is tested first, so args[0] and args[1] are read only when they exist.
    if (args.size() != 2 || !platform::ParseNumber(args[0], id) ||
        !platform::ParseNumber(args[1], level)) {
        error = usage;
        return std::nullopt;
    }
    return std::to_string(operation(id, level));
}

}  // namespace

std::optional<std::string> GetInt(GameManager&, const Args& args, std::string& error) {
    int start = 0;
    int level = 0;
    float percent = 0;
    if (args.size() != 3 || !platform::ParseNumber(args[0], start) ||
        !platform::ParseNumber(args[1], level) || !platform::ParseNumber(args[2], percent)) {
        error = "GetInt START LEVEL PERCENT";
        return std::nullopt;
    }
    // Level 0 already grows once: 100 0 0.5 answers 150 and 100 1 0.5 answers 225.
    return std::to_string(GameManager::GetInt(start, level, percent));
}

std::optional<std::string> GetPrice(GameManager&, const Args& args, std::string& error) {
    return ByIdAndLevel(&GameManager::GetPrice, args, error, "GetPrice ID LEVEL");
}

std::optional<std::string> GetValue(GameManager&, const Args& args, std::string& error) {
    return ByIdAndLevel(&GameManager::GetValue, args, error, "GetValue ID LEVEL");
}

std::optional<std::string> GetBoxId(GameManager& gm, const Args& args, std::string& error) {
    if (args.size() != 1 || (args[0] != "head" && args[0] != "body" && args[0] != "weapon")) {
        error = "GetBoxId head|body|weapon";
        return std::nullopt;
    }
    // The answer includes a random draw, so repeated calls may differ: at curStage 7 with the
    // table's own typeArr it is 1, 2 or 3.
    return std::to_string(gm.GetBoxId(args[0]));
}

}  // namespace EconomyOperations
