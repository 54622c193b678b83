#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/Sprite.h"

namespace platform {

// Turns a resource path into a sprite; the window front end plugs in one that reads image files.
class SpriteLoader {
public:
    virtual ~SpriteLoader() = default;
    // Null when there is nothing at the path.
    virtual std::unique_ptr<Sprite> Load(const std::string& path) = 0;
};

// Sprites by resource path, loaded once and kept for the whole run.
class Resources {
public:
    // The sprite at the path, or null (logged once per path) when the loader has none.
    static Sprite* LoadSprite(std::string_view path);
    // Null puts back the headless loader, whose sprite for any path is a one-unit placeholder
    // carrying that path. Sprites already loaded stay valid; paths found missing are asked again.
    static void SetSpriteLoader(std::unique_ptr<SpriteLoader> loader);
    // While set, every path asked for (cached, found or not) goes into `into`; null stops it.
    // The headless loader finds anything, so a test checks what was asked against the pictures.
    static void RecordPaths(std::set<std::string>* into);
};

}  // namespace platform
