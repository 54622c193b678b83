#include "platform/sdl/SdlTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace platform::sdl {
namespace {

// 32-bit ARGB pixels, rows `pitch` bytes apart.
struct Pixels {
    uint32_t* data;
    int width, height, pitch;
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(data) + size_t(y) * pitch);
    }
};

struct Coverage {
    bool solid = true;   // no see-through pixel at all
    bool holes = false;  // some fully transparent pixel
};

Coverage CoverageOf(const Pixels& p) {
    Coverage c;
    for (int y = 0; y < p.height; ++y) {
        const uint32_t* row = p.Row(y);
        for (int x = 0; x < p.width; ++x) {
            uint32_t alpha = row[x] >> 24;
            c.solid &= alpha == 255;
            c.holes |= alpha == 0;
        }
    }
    return c;
}

// Fully transparent pixels take the colour of an opaque neighbour, so filtering at the edges of a
// shape does not pull in black.
void BleedEdges(const Pixels& p) {
    const int w = p.width, h = p.height;
    std::vector<uint32_t> src(size_t(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&src[size_t(y) * w], p.Row(y), size_t(w) * 4);
    auto at = [&](int x, int y) { return src[size_t(y) * w + x]; };
    for (int y = 0; y < h; ++y) {
        uint32_t* row = p.Row(y);
        for (int x = 0; x < w; ++x) {
            if (at(x, y) >> 24 != 0) continue;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || at(nx, ny) >> 24 == 0) continue;
                row[x] = at(nx, ny) & 0x00FFFFFFu;
                break;
            }
        }
    }
}

}  // namespace

SdlTextures::~SdlTextures() {
    for (Entry& e : lru_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlTextures::Of(const Sprite* sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    if (auto it = index_.find(sprite); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->frame = frame_;
        return it->second->texture;
    }
    return Make(sprite);
}

// Does not decode or change the order, so Of has to come first for a useful answer.
bool SdlTextures::Opaque(const Sprite* sprite) const {
    auto it = index_.find(sprite);
    return it != index_.end() && it->second->opaque;
}

// The PNG is decoded straight into the texture's own pixels: a picture the size of the screen
// costs one buffer, not four.
SDL_Texture* SdlTextures::Make(const Sprite* sprite) {
    SDL_Texture* texture = nullptr;
    Pixels pixels{};
    bool read = PngFile::ReadArgb(SdlSpriteLoader::FileOf(*sprite), [&](int w, int h, int& pitch) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, w, h);
        void* rows = nullptr;
        if (!texture || SDL_LockTexture(texture, nullptr, &rows, &pitch) != 0)
            return rows = nullptr;
        pixels = {static_cast<uint32_t*>(rows), w, h, pitch};
        return rows;
    });
    Coverage coverage;
    if (read) {
        coverage = CoverageOf(pixels);
        if (coverage.holes) BleedEdges(pixels);
    }
    if (pixels.data) SDL_UnlockTexture(texture);
    if (!read) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (scale_ < 1) texture = Shrunk(texture, pixels.width, pixels.height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    size_t bytes = size_t(pixels.width) * pixels.height * 4;
    lru_.push_front({sprite, texture, bytes, coverage.solid, frame_});
    ++made_;
    index_[sprite] = lru_.begin();
    bytes_ += bytes;
    Trim();
    return texture;
}

void SdlTextures::DrawnAt(float scale) {
    scale = std::clamp(scale, 0.05f, 1.0f);
    if (std::fabs(scale - scale_) < 0.01f) return;
    scale_ = scale;
    ++frame_;  // nothing is drawn at the old size any more
    ReleaseUndrawn();
}

// The full picture drawn with linear filtering into one of the drawn size, its pixels (alpha
// included) copied as they are; the full one goes. Edges were bled before, so the filter pulls
// no black in. Null when the smaller one cannot be made.
SDL_Texture* SdlTextures::Shrunk(SDL_Texture* full, int& width, int& height) {
    int w = std::max(1, static_cast<int>(std::lround(width * scale_)));
    int h = std::max(1, static_cast<int>(std::lround(height * scale_)));
    SDL_Texture* small =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (small) {
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, small);
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(full, SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_, full, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, target);
        width = w, height = h;
    }
    SDL_DestroyTexture(full);
    return small;
}

// Every draw moves its texture to the front, so those of this frame lead the list.
void SdlTextures::ReleaseUndrawn() {
    while (!lru_.empty() && lru_.back().frame != frame_) {
        Entry& old = lru_.back();
        bytes_ -= old.bytes;
        SdlDrawSink::Destroy(sink_, old.texture);
        index_.erase(old.sprite);
        lru_.pop_back();
    }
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
