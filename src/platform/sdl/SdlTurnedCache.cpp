/*
 * Keeps ready-made turned and tinted copies of picture pieces. Get rounds the tint, forms a key
 * from the drawing parameters and returns the stored copy, or has Build render one into a target
 * texture. The list owns the copies and the index points into it; Trim drops the oldest from both.
 * A returned pointer lasts until a later Get drops that entry, and the cache has to go before its
 * renderer.
 */
#include "platform/sdl/SdlTurnedCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {
namespace {

size_t BytesOf(const SdlTurnedCache::Turned& t) {
    return static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

// Pivots are kept to a quarter pixel, which is finer than the turn is drawn.
int Quarter(float v) {
    // 1.2 and 1.3 both become 5, so such pivots share a copy, made with whichever came first.
    return static_cast<int>(std::lround(v * 4));
}

Uint8 Step(Uint8 v) {
    // Rounds down to a multiple of 8, so 100 becomes 96, but 248 and up become 255 so that a full
    // tint or alpha stays full.
    return v >= 248 ? 255 : v & 0xF8;
}

}  // namespace

SdlTurnedCache::~SdlTurnedCache() {
    for (auto& [key, turned] : lru_) SDL_DestroyTexture(turned.texture);
}

const SdlTurnedCache::Turned* SdlTurnedCache::Get(const void* owner, SDL_Texture* texture,
                                                  const SDL_Rect& src, SDL_Point size,
                                                  SDL_FPoint pivot, int degrees,
                                                  SDL_RendererFlip flip, SDL_Color tint) {
    // Rounded before both the key and Build, so the copy's colour does not depend on which nearby
    // tint asked first.
    tint = {Step(tint.r), Step(tint.g), Step(tint.b), Step(tint.a)};
    // The key uses the owner and not the texture, whose address can change while the picture stays
    // the same.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(owner));
    for (int v :
         {src.x, src.y, src.w, src.h, size.x, size.y, Quarter(pivot.x), Quarter(pivot.y), degrees,
          static_cast<int>(flip), int{tint.r}, int{tint.g}, int{tint.b}, int{tint.a}})
        key += ',' + std::to_string(v);
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->second;
    }
    Turned turned = Build(texture, src, size, pivot, degrees, flip, tint);
    // A failed build is not stored; the caller gets null and the next Get tries again.
    if (!turned.texture) return nullptr;
    lru_.emplace_front(key, turned);
    index_[key] = lru_.begin();
    bytes_ += BytesOf(turned);
    Trim();
    return &lru_.front().second;
}

// Draws the piece turned and tinted into a clear texture just big enough to hold it.
SdlTurnedCache::Turned SdlTurnedCache::Build(SDL_Texture* texture, const SDL_Rect& src,
                                             SDL_Point size, SDL_FPoint pivot, int degrees,
                                             SDL_RendererFlip flip, SDL_Color tint) {
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    // The bounds start at 0, the pivot itself, so the copy contains the pivot even when it lies
    // outside the piece.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (SDL_FPoint corner : {SDL_FPoint{0, 0},
                              {float(size.x), 0},
                              {0, float(size.y)},
                              {float(size.x), float(size.y)}}) {
        float dx = corner.x - pivot.x, dy = corner.y - pivot.y;
        float x = dx * c - dy * s, y = dx * s + dy * c;  // about the pivot, clockwise on screen
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // For a piece 10 wide, unturned, with its pivot at 2.5, the bounds are -2.5 to 7.5: ceil(7.5 +
    // 3) + 1 = 12 pixels. The floor puts the pivot on whole pixel 3, and the extra pixel leaves
    // room at the far edge.
    int w = static_cast<int>(std::ceil(maxX - std::floor(minX))) + 1;
    int h = static_cast<int>(std::ceil(maxY - std::floor(minY))) + 1;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return {};
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_FPoint at{-std::floor(minX), -std::floor(minY)};  // the pivot inside the copy
    // The current target is put back at the end, so a copy can be built in the middle of a frame.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Uint8 r, g, b, alpha;
    SDL_BlendMode blend;
    // The source texture is shared with other draws, so its modulation and blend mode are saved
    // here and restored after the copy.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Pixels are written with their alpha unblended. Blending onto the clear texture would
    // multiply colour by alpha now and again when the copy is drawn, darkening soft edges.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // Placed so that the pivot inside the piece lands on `at`; in the example above the left edge
    // is 3 - 2.5 = 0.5.
    SDL_FRect dst{at.x - pivot.x, at.y - pivot.y, float(size.x), float(size.y)};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, &pivot, flip);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer_, target);
    return {copy, float(w), float(h), at};
}

// The copy just made stays, even if it alone is over the budget.
void SdlTurnedCache::Trim() {
    // Keeping the newest entry also keeps valid the pointer Get is about to return.
    while (lru_.size() > 1 && bytes_ > maxBytes_) {
        Entry& old = lru_.back();
        bytes_ -= BytesOf(old.second);
        SDL_DestroyTexture(old.second.texture);
        index_.erase(old.first);
        lru_.pop_back();
    }
}

}  // namespace platform::sdl
