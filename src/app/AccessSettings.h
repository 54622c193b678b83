#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/AccessOptions.h"

// The accessibility options under "accessibility" in settings.json. An option the file lacks, or
// gives a value the game does not have, keeps its default.
AccessOptions ReadAccessOptions(const nlohmann::json& settings);
bool SaveAccessOptions(const std::filesystem::path& dataDir, const AccessOptions& options);
