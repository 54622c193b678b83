/*
 * Decodes the bytes as a save and, when that succeeds, runs ShapeOfSave on the entries, dropping
 * its answer.
 */
#include <string>

#include "core/GameStateFields.h"
#include "fuzz/FuzzTargets.h"
#include "platform/FilePrefStore.h"

namespace fuzz {

void StoreDecoder(const uint8_t* data, size_t size) {
    std::string content(reinterpret_cast<const char*>(data), size);
    if (auto decoded = platform::FilePrefStore::Decode(content))
        GameStateFields::ShapeOfSave(decoded->entries);
}

}  // namespace fuzz
