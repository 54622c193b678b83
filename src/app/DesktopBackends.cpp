/*
 * Backs the save with the file prefs.json in the data directory and the HTTP client with
 * CurlHttpClient; the caller owns both objects.
 */
#include "app/Backends.h"
#include "platform/CurlHttpClient.h"

std::unique_ptr<platform::PrefStore> MakePrefStore(const std::filesystem::path& dataDir,
                                                   platform::FilePrefStore::ShapeCheck shapeOf) {
    return std::make_unique<platform::FilePrefStore>(dataDir, "prefs.json", std::move(shapeOf));
}

std::unique_ptr<platform::HttpClient> MakeHttpClient() {
    return std::make_unique<platform::CurlHttpClient>();
}
