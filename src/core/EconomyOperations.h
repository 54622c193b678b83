/*
 * Declares the operations with one shared signature, so a caller can treat them alike: a value
 * means success, nullopt means error holds the usage text. Only GetBoxId reads gm.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

class GameManager;

// The economy as QA-driver operations: `call GetPrice 0 3` answers `GetPrice = 505`.
namespace EconomyOperations {

using Args = std::vector<std::string>;

std::optional<std::string> GetInt(GameManager& gm, const Args& args, std::string& error);
std::optional<std::string> GetPrice(GameManager& gm, const Args& args, std::string& error);
std::optional<std::string> GetValue(GameManager& gm, const Args& args, std::string& error);
std::optional<std::string> GetBoxId(GameManager& gm, const Args& args, std::string& error);

}  // namespace EconomyOperations
