#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// settings.json beside the save: one JSON object whose members belong to different parts of the
// program (the statistics host and advert options, the window, ...). Each part reads its members
// from Read and writes its own back with Update, which keeps the other members as they are. The
// file is read and written as the save is.
namespace SettingsFile {

inline constexpr const char* kName = "settings.json";
inline constexpr std::uintmax_t kMaxBytes = 1 << 20;
// Deeper than any settings the game writes; the bound keeps a hostile file off the stack.
inline constexpr int kMaxDepth = 32;

// The file's object. No file gives an empty object quietly. Anything that is not a JSON object
// in a regular file of at most kMaxBytes and kMaxDepth gives an empty object with one line; such
// a regular file is first moved aside, as an unreadable save is, so no later Update replaces it.
nlohmann::json Read(const std::filesystem::path& dataDir);

// Sets `key` to `value` in the file and writes it to a fresh temp file, synced and renamed over
// the old one: on any failure the old file stays whole, and one line says why. A path that is
// not a regular file (a folder, a FIFO) is left alone.
bool Update(const std::filesystem::path& dataDir, const std::string& key, nlohmann::json value);

// The object that a settings file's text holds, or nothing when the text is anything else.
std::optional<nlohmann::json> Parse(std::string_view text);
// Whether JSON text nests arrays and objects no deeper than `maxDepth`, without parsing it.
bool NestsWithin(std::string_view text, int maxDepth);

}  // namespace SettingsFile
