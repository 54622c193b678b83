/*
 * Keeps one process-wide list of layer names, in which a name's index is its rank.
 */
#include "platform/SortingLayers.h"

#include <algorithm>

namespace platform {
namespace {
constexpr const char* kDefault = "Default";

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{kDefault};
    return layers;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& backToFront) {
    auto& layers = Layers();
    layers.assign(1, kDefault);
    // Skips repeats, "Default" included: {"Back", "Default", "Back", "Front"} ranks Default 0,
    // Back 1, Front 2.
    for (const std::string& name : backToFront)
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
}

// Returns the live list, so a later Set changes what the caller sees.
const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

int SortingLayers::Rank(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

}  // namespace platform
