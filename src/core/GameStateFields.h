#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

// The game state's fields by their names, as text, for the QA driver's get, set and expect.
// Arrays read as comma-separated lists ("headArr") and element by element ("headArr[3]").
namespace GameStateFields {

std::optional<std::string> Get(const GameManager& state, std::string_view name);
// Returns an error message, or nothing when the value was set.
std::optional<std::string> Set(GameManager& state, std::string_view name, std::string_view value);
std::vector<std::string> Names();

}  // namespace GameStateFields
