#include "platform/web/IdbfsPrefStore.h"

#include <emscripten.h>

namespace {
bool copyFailed = false;
}

// The page's copy of the save ended: 1 when even a freshly opened database did not take it.
extern "C" EMSCRIPTEN_KEEPALIVE void brawler_save_copy_failed(int failed) {
    copyFailed = failed != 0;
}

namespace platform::web {

bool IdbfsPrefStore::SaveFailing() const {
    return FilePrefStore::SaveFailing() || copyFailed;
}

bool IdbfsPrefStore::Persist(const EntryMap& entries) {
    if (!FilePrefStore::Persist(entries)) return false;
    EM_ASM({ Module.brawlerSyncSave(); });
    return true;
}

}  // namespace platform::web
