/*
 * Maps operation names to functions and runs them with text arguments. Call looks the name up,
 * passes the game state on and returns the answer, or nullopt with the reason in error. Subsystems
 * extend the same table through Register, and Names lists what it holds at that moment.
 */
#include "core/GameOperations.h"

#include <cmath>
#include <map>

#include "core/EconomyOperations.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "platform/ParseNumber.h"

namespace GameOperations {
namespace {

using Table = std::map<std::string, Operation>;

constexpr float kMaxFadeSeconds = 60;

// An operation without arguments or answer.
Operation Action(void (GameManager::*member)()) {
    return [member](GameManager& gm, const std::vector<std::string>& args,
                    std::string& error) -> std::optional<std::string> {
        if (!args.empty()) {
            error = "takes no arguments";
            return std::nullopt;
        }
        (gm.*member)();
        // Says that the call returned, not that its work is over: SaveData and LoadData only start
        // a routine that runs over later frames.
        return "done";
    };
}

std::optional<std::string> Transition(GameManager&, const std::vector<std::string>& args,
                                      std::string& error) {
    float time = 0;
    // Read before the count is checked, so a missing argument becomes an empty string instead of
    // an index past the end.
    const std::string& t = args.size() > 1 ? args[1] : "";
    // NaN is neither below 0 nor above the limit, so isfinite has to reject it.
    if (args.size() != 3 || !platform::ParseNumber(t, time) || !std::isfinite(time) || time < 0 ||
        time > kMaxFadeSeconds || (args[2] != "true" && args[2] != "false")) {
        error = "TransitionToScene NAME SECONDS(0-60) true|false";
        return std::nullopt;
    }
    if (!SceneFlow::instance) {
        error = "no scene flow yet";
        return std::nullopt;
    }
    SceneFlow::instance->TransitionToScene(args[0], time, args[2] == "true");
    return "done";
}

Table& Operations() {
    // Built on first use, so Register works even from another file's static initialiser.
    static Table table = {
        {"Init_vars", Action(&GameManager::Init_vars)},
        {"Reset_vars", Action(&GameManager::Reset_vars)},
        {"SaveData", Action(&GameManager::SaveData)},
        {"LoadData", Action(&GameManager::LoadData)},
        {"Reset_Data", Action(&GameManager::Reset_Data)},
        {"TransitionToScene", Transition},
        {"GetInt", EconomyOperations::GetInt},
        {"GetPrice", EconomyOperations::GetPrice},
        {"GetValue", EconomyOperations::GetValue},
        {"GetBoxId", EconomyOperations::GetBoxId},
    };
    return table;
}

}  // namespace

void Register(const std::string& name, Operation operation) {
    // A name already in the table gets the new operation in place of the old.
    Operations()[name] = std::move(operation);
}

std::optional<std::string> Call(GameManager& state, const std::string& name,
                                const std::vector<std::string>& args, std::string& error) {
    auto it = Operations().find(name);
    if (it == Operations().end()) {
        error = "no operation " + name;
        return std::nullopt;
    }
    auto result = it->second(state, args, error);
    // The operation gives only its reason; the name is put in front here, as in "SaveData: takes
    // no arguments".
    if (!result) error = name + ": " + error;
    return result;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& [name, op] : Operations()) names.push_back(name);
    return names;
}

}  // namespace GameOperations
