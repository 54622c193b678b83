#pragma once
#include <filesystem>

#include "platform/Resources.h"

namespace platform::sdl {

// Finds "<asset dir>/<resource path>.png" and reads its size; the pixels are decoded only when a
// renderer first draws the sprite (SdlTextures), so a sprite costs memory only while it is drawn.
// The sprite's texture slot holds the PNG's file path, kept for the whole run.
class SdlSpriteLoader : public SpriteLoader {
public:
    explicit SdlSpriteLoader(std::filesystem::path assetDir = DefaultAssetDir());
    std::unique_ptr<Sprite> Load(const std::string& path) override;

    // The PNG behind a sprite this loader made.
    static const std::string& FileOf(const Sprite& sprite);
    // How many pixels of the pictures this build ships stand for one of the 1920x1080 reference.
    static float ArtZoom();
    // "assets" beside the program when it is there, else the build's art folder.
    static std::filesystem::path DefaultAssetDir();

private:
    std::filesystem::path dir_;
};

}  // namespace platform::sdl
