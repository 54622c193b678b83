/*
 * Supplies the desktop program's back ends: a save store in prefs.json under the data directory,
 * which takes over the whole-save check, and a curl HTTP client.
 */
#include "app/Backends.h"
#include "platform/CurlHttpClient.h"

std::unique_ptr<platform::PrefStore> MakePrefStore(const std::filesystem::path& dataDir,
                                                   platform::FilePrefStore::WholeCheck isWhole) {
    return std::make_unique<platform::FilePrefStore>(dataDir, "prefs.json", std::move(isWhole));
}

std::unique_ptr<platform::HttpClient> MakeHttpClient() {
    return std::make_unique<platform::CurlHttpClient>();
}
