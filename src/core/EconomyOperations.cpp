#include "core/EconomyOperations.h"

#include <charconv>

#include "core/GameManager.h"

namespace EconomyOperations {
namespace {

template <class T>
bool Parse(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Two whole numbers, for the operations keyed by id and level.
std::optional<std::string> ByIdAndLevel(int (*operation)(int, int), const Args& args,
                                        std::string& error, const char* usage) {
    int id = 0;
    int level = 0;
    if (args.size() != 2 || !Parse(args[0], id) || !Parse(args[1], level)) {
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
    if (args.size() != 3 || !Parse(args[0], start) || !Parse(args[1], level) ||
        !Parse(args[2], percent)) {
        error = "GetInt START LEVEL PERCENT";
        return std::nullopt;
    }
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
    return std::to_string(gm.GetBoxId(args[0]));
}

}  // namespace EconomyOperations
