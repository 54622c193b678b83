/*
 * Loads sprites by path and keeps them, so that a path is loaded once and later requests get the
 * same pointer. Paths that failed are remembered too. The cache, the failures, the loader and the
 * optional recorder share one store, created at first use.
 */
#include "platform/Resources.h"

#include <set>
#include <unordered_map>

#include "platform/Log.h"

namespace platform {
namespace {
class HeadlessSpriteLoader : public SpriteLoader {
public:
    std::unique_ptr<Sprite> Load(const std::string& path) override {
        auto sprite = std::make_unique<Sprite>();
        sprite->path = path;
        sprite->pixelSize = {100, 100};  // one unit at the default 100 pixels per unit
        return sprite;
    }
};

// Looked up by a view of the path, so that a template asking for a sprite by a literal makes no
// string.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

struct Store {
    std::unique_ptr<SpriteLoader> loader = std::make_unique<HeadlessSpriteLoader>();
    std::unordered_map<std::string, std::unique_ptr<Sprite>, PathHash, std::equal_to<>> sprites;
    // Keeps a missing sprite from being loaded and logged again at every request.
    std::set<std::string, std::less<>> missing;
    // Not owned: the caller's set must outlive the recording, which a null pointer ends.
    std::set<std::string>* recorder = nullptr;
};

Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

Sprite* Resources::LoadSprite(std::string_view view) {
    Store& store = TheStore();
    // Recorded before the lookups, so cached and missing paths are noted as well.
    if (store.recorder) store.recorder->emplace(view);
    if (auto it = store.sprites.find(view); it != store.sprites.end()) return it->second.get();
    if (store.missing.find(view) != store.missing.end()) return nullptr;
    std::string path(view);
    std::unique_ptr<Sprite> sprite = store.loader->Load(path);
    if (!sprite) {
        store.missing.insert(path);
        Log::Line("Sprite not found: " + path);
        return nullptr;
    }
    sprite->path = path;
    return (store.sprites[path] = std::move(sprite)).get();
}

void Resources::SetSpriteLoader(std::unique_ptr<SpriteLoader> loader) {
    Store& store = TheStore();
    store.loader = loader ? std::move(loader) : std::make_unique<HeadlessSpriteLoader>();
    // A new loader may find what the old one could not. Sprites already loaded stay, so pointers
    // handed out remain valid.
    store.missing.clear();
}

void Resources::RecordPaths(std::set<std::string>* into) {
    TheStore().recorder = into;
}

}  // namespace platform
