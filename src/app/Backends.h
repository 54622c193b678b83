#pragma once
#include <filesystem>
#include <memory>

#include "platform/FilePrefStore.h"
#include "platform/HttpClient.h"

// What the desktop program and the page do differently; each build links one definition of these.

// The save in the data directory; `shapeOf` tells a whole save from a part one or another's.
std::unique_ptr<platform::PrefStore> MakePrefStore(const std::filesystem::path& dataDir,
                                                   platform::FilePrefStore::ShapeCheck shapeOf);
// The client that sends the statistics, once a host is set.
std::unique_ptr<platform::HttpClient> MakeHttpClient();
