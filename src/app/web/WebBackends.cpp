/*
 * Builds the web version's save store and HTTP client and hands both over as platform base types,
 * so callers own them without naming the browser classes.
 */
#include "app/Backends.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/IdbfsPrefStore.h"

std::unique_ptr<platform::PrefStore> MakePrefStore(const std::filesystem::path& dataDir,
                                                   platform::FilePrefStore::ShapeCheck shapeOf) {
    return std::make_unique<platform::web::IdbfsPrefStore>(dataDir, "prefs.json",
                                                           std::move(shapeOf));
}

std::unique_ptr<platform::HttpClient> MakeHttpClient() {
    return std::make_unique<platform::web::FetchHttpClient>();
}
