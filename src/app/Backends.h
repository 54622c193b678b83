#pragma once
#include <filesystem>
#include <memory>

#include "platform/FilePrefStore.h"
#include "platform/HttpClient.h"

// What the desktop program and the page do differently; each build links one definition of these.

// The save in the data directory; `isWhole` tells a whole save from a part one.
std::unique_ptr<platform::PrefStore> MakePrefStore(const std::filesystem::path& dataDir,
                                                   platform::FilePrefStore::WholeCheck isWhole);
// The client that sends the statistics, once a host is set.
std::unique_ptr<platform::HttpClient> MakeHttpClient();
