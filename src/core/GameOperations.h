#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameManager;

// Game-state operations the QA driver may call by name (`call OPERATION ARGS`), each answering
// with a line of text. Subsystems add theirs with Register.
namespace GameOperations {

using Operation = std::function<std::optional<std::string>(
    GameManager&, const std::vector<std::string>& args, std::string& error)>;

void Register(const std::string& name, Operation operation);
std::optional<std::string> Call(GameManager& state, const std::string& name,
                                const std::vector<std::string>& args, std::string& error);
std::vector<std::string> Names();

}  // namespace GameOperations
