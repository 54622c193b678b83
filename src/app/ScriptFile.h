#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A QA script file's text. Refuses, with the reason in `error`, what cannot be a script: a path
// that is not a readable regular file (a folder, a device such as /dev/zero), or a file larger
// than kMaxBytes.
namespace ScriptFile {

inline constexpr std::uintmax_t kMaxBytes = 1 << 20;

std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);

}  // namespace ScriptFile
