#pragma once
#include "platform/FilePrefStore.h"

namespace platform::web {

// The save on a web page: the same files as on the desktop, in the page's file system under a
// mount the page keeps in IndexedDB. Every save that reached the files is then copied to the
// browser's storage, in the background (the page's Module.brawlerSyncSave), which tells the store
// whether the copy got there.
class IdbfsPrefStore : public FilePrefStore {
public:
    using FilePrefStore::FilePrefStore;
    // Also while the last copy to the browser's storage failed.
    bool SaveFailing() const override;

protected:
    bool Persist(const EntryMap& entries) override;
};

}  // namespace platform::web
