/*
 * Writes the save files first and asks the page to copy them only when that succeeded.
 */
#include "platform/web/IdbfsPrefStore.h"

#include <emscripten.h>

namespace platform::web {

bool IdbfsPrefStore::Persist(const EntryMap& entries) {
    if (!FilePrefStore::Persist(entries)) return false;
    EM_ASM({ Module.brawlerSyncSave(); });
    return true;
}

}  // namespace platform::web
