#pragma once
#include <filesystem>

#include "platform/Resources.h"

namespace platform::sdl {

// Loads "<asset dir>/<resource path>.png" into an SDL surface kept for the whole run; the sprite's
// texture slot points at it, and each renderer makes its own texture from it.
class SdlSpriteLoader : public SpriteLoader {
public:
    explicit SdlSpriteLoader(std::filesystem::path assetDir = DefaultAssetDir());
    std::unique_ptr<Sprite> Load(const std::string& path) override;

    // "assets" beside the program when it is there, else the build's art folder.
    static std::filesystem::path DefaultAssetDir();

private:
    std::filesystem::path dir_;
};

}  // namespace platform::sdl
