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

struct Store {
    std::unique_ptr<SpriteLoader> loader = std::make_unique<HeadlessSpriteLoader>();
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::set<std::string> missing;
    std::set<std::string>* recorder = nullptr;
};

Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

Sprite* Resources::LoadSprite(const std::string& path) {
    Store& store = TheStore();
    if (store.recorder) store.recorder->insert(path);
    if (auto it = store.sprites.find(path); it != store.sprites.end()) return it->second.get();
    if (store.missing.count(path)) return nullptr;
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
    store.missing.clear();
}

void Resources::RecordPaths(std::set<std::string>* into) {
    TheStore().recorder = into;
}

}  // namespace platform
