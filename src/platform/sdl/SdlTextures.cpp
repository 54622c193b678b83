/*
 * Decodes a sprite's PNG into a texture on first use and keeps it while the byte budget allows. Of
 * answers from the index or calls Make, which reads the file, repairs edge colours, uploads the
 * pixels and trims the oldest entries. The list owns the textures and the index points into it,
 * keyed by the sprite's address, so a sprite has to keep its address and picture while its entry
 * lives.
 */
#include "platform/sdl/SdlTextures.h"

#include <cstring>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace platform::sdl {
namespace {

bool AllSolid(const RgbaImage& image) {
    // Starts at 3 because alpha is the fourth byte of an RGBA pixel.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}

// Fully transparent pixels take the colour of an opaque neighbour, so filtering at the edges of a
// shape does not pull in black.
void BleedEdges(RgbaImage& image) {
    const int w = image.width, h = image.height;
    // Neighbours are read from an untouched copy, so colour spreads one pixel only and does not
    // run on along the scan.
    std::vector<uint8_t> src = image.pixels;
    auto at = [&](int x, int y) { return &src[(static_cast<size_t>(y) * w + x) * 4]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (at(x, y)[3] != 0) continue;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || at(nx, ny)[3] == 0) continue;
                // Three bytes: the colour is taken and alpha stays 0, so the pixel remains
                // invisible.
                std::memcpy(&image.pixels[(static_cast<size_t>(y) * w + x) * 4], at(nx, ny), 3);
                break;
            }
        }
}

// ARGB8888, the format the software renderer blends fastest.
SDL_Surface* ToSurface(const RgbaImage& image) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const uint8_t* p = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by pitch, which may be wider than the picture; the source pixels are
        // tightly packed.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < image.width; ++x, p += 4)
            row[x] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    return surface;
}

}  // namespace

SdlTextures::~SdlTextures() {
    for (Entry& e : lru_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlTextures::Of(const Sprite* sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    if (auto it = index_.find(sprite); it != index_.end()) {
        // Marks the sprite as most recently drawn; the iterator in the index stays valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }
    return Make(sprite);
}

// Does not decode or change the order, so Of has to come first for a useful answer.
bool SdlTextures::Opaque(const Sprite* sprite) const {
    auto it = index_.find(sprite);
    return it != index_.end() && it->second->opaque;
}

SDL_Texture* SdlTextures::Make(const Sprite* sprite) {
    std::optional<RgbaImage> image = PngFile::Read(SdlSpriteLoader::FileOf(*sprite));
    // Failures are not remembered: the next Of reads the file again.
    if (!image) return nullptr;
    BleedEdges(*image);
    SDL_Surface* surface = ToSurface(*image);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    size_t bytes = image->pixels.size();
    // Solidity is worked out now because the decoded pixels are gone once this returns. Bleeding
    // left alpha alone, so it cannot change the answer.
    lru_.push_front({sprite, texture, bytes, AllSolid(*image)});
    ++made_;
    index_[sprite] = lru_.begin();
    bytes_ += bytes;
    Trim();
    return texture;
}

// Textures drawn this frame may be let go too; the budget is meant to be well above one frame's.
void SdlTextures::Trim() {
    // The newest entry is kept even when it alone exceeds the budget, so the texture Make returns
    // is still alive.
    while (lru_.size() > 1 && bytes_ > maxBytes_) {
        Entry& old = lru_.back();
        bytes_ -= old.bytes;
        // Goes through the sink, which may need to hold the texture back before it is destroyed.
        SdlDrawSink::Destroy(sink_, old.texture);
        index_.erase(old.sprite);
        lru_.pop_back();
    }
}

}  // namespace platform::sdl
