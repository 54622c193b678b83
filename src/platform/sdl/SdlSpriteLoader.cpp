/*
 * Makes sprites that know their size and file but hold no pixels. Load stores the file path in a
 * list that lasts the whole run and puts its address in the sprite's texture slot, from where
 * FileOf reads it back.
 */
#include "platform/sdl/SdlSpriteLoader.h"

#include <SDL.h>

#include <deque>

#include "platform/sdl/PngFile.h"

namespace platform::sdl {
namespace {

// Sprites live for the whole run, so the paths in their texture slots do too.
std::deque<std::string>& Files() {
    // A deque, because adding at its end leaves existing strings where they are; a vector could
    // move them and leave sprites with dangling pointers.
    static std::deque<std::string> files;
    return files;
}

}  // namespace

SdlSpriteLoader::SdlSpriteLoader(std::filesystem::path assetDir) : dir_(std::move(assetDir)) {}

std::unique_ptr<Sprite> SdlSpriteLoader::Load(const std::string& path) {
    std::string file = (dir_ / (path + ".png")).string();
    auto size = PngFile::Size(file);
    // Returns before a path is stored, so a failed load adds nothing to the list.
    if (!size) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->path = path;
    sprite->pixelSize = {static_cast<float>(size->first), static_cast<float>(size->second)};
    sprite->texture = &Files().emplace_back(std::move(file));
    return sprite;
}

const std::string& SdlSpriteLoader::FileOf(const Sprite& sprite) {
    // The cast holds only for sprites from Load, whose slot points to a std::string.
    return *static_cast<const std::string*>(sprite.texture);
}

std::filesystem::path SdlSpriteLoader::DefaultAssetDir() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        // SDL hands over ownership of the base path, so it is freed once copied into `beside`.
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return BRAWLER_ASSET_DIR;
}

}  // namespace platform::sdl
