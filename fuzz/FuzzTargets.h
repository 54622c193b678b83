#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

// The fuzz targets: each takes any bytes and must neither crash nor throw. The fuzzers, the plain
// replay driver and the corpus test call them alike.
namespace fuzz {

using Target = std::function<void(const uint8_t* data, size_t size)>;

// The store decoder: whatever decodes also passes the whole-save check without harm.
void StoreDecoder(const uint8_t* data, size_t size);
// The QA script reader, on the bytes as a file and as -e text; the lines that only read or set
// the game state are run too.
void ScriptReader(const uint8_t* data, size_t size);
// The settings file's reader, and what the settings and the window take from what it reads.
void SettingsReader(const uint8_t* data, size_t size);

// Runs the target on every file under `path` (or on `path` itself); returns how many it ran.
int Replay(const Target& target, const std::filesystem::path& path);

}  // namespace fuzz
