#include "platform/sdl/SdlCopyCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {
namespace {

size_t BytesOf(const SdlCopyCache::Copy& c) {
    return static_cast<size_t>(c.width) * static_cast<size_t>(c.height) * 4;
}

// Pivots are kept to a quarter pixel, which is finer than the turn is drawn.
int Quarter(float v) {
    return static_cast<int>(std::lround(v * 4));
}

Uint8 Step(Uint8 v) {
    return v >= 248 ? 255 : v & 0xF8;
}

// A window without alpha takes copies in its own format; anything else (an offscreen surface, a
// window with alpha) the format the software renderer blends fastest.
Uint32 SolidFormatOf(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    bool opaque = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_BGR888;
    return opaque ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlCopyCache::SdlCopyCache(SDL_Renderer* renderer, size_t maxBytes)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      solidFormat_(SolidFormatOf(renderer)),
      maxBytes_(maxBytes) {}

size_t SdlCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.owner);
    for (int v : k.values) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

SdlCopyCache::~SdlCopyCache() {
    for (auto& [key, copy] : lru_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
}

struct SdlCopyCache::Ask {
    const void* owner;
    SDL_Texture* texture;
    const SDL_Rect& src;
    SDL_Point size;
    SDL_FPoint pivot;
    int degrees;
    SDL_RendererFlip flip;
    SDL_Color tint;
    bool solid;
    Key KeyOf() const {
        return {owner,
                {src.x, src.y, src.w, src.h, size.x, size.y, Quarter(pivot.x), Quarter(pivot.y),
                 degrees, static_cast<int>(flip),
                 static_cast<int>(Uint32{tint.r} << 24 | Uint32{tint.g} << 16 |
                                  Uint32{tint.b} << 8 | tint.a)}};
    }
};

SDL_Point SdlCopyCache::StepOf(SDL_Point size, const SDL_Rect& src) {
    auto up = [](int drawn, int full) {
        if (full <= 0 || drawn <= 0) return drawn;
        float step = std::ceil(std::log2(float(drawn) / float(full)) * 32);
        // Rounded down, so that a step's own size falls in the same step.
        return std::max(drawn, static_cast<int>(std::exp2(step / 32) * full));
    };
    return {up(size.x, src.w), up(size.y, src.h)};
}

SDL_Rect SdlCopyCache::Part(SDL_FRect f, SDL_Point size) {
    auto at = [](float v, int n) { return static_cast<int>(std::lround(v * n)); };
    int x = at(f.x, size.x), y = at(f.y, size.y);
    return {x, y, at(f.x + f.w, size.x) - x, at(f.y + f.h, size.y) - y};
}

// An alpha that passes by (a fade) is answered, until it holds for kSettled asks, by the copy at
// full alpha drawn see-through: a fade would otherwise make a copy on every frame.
const SdlCopyCache::Copy* SdlCopyCache::Get(const void* owner, SDL_Texture* texture,
                                            const SDL_Rect& src, SDL_Point size, SDL_FPoint pivot,
                                            int degrees, SDL_RendererFlip flip, SDL_Color tint,
                                            bool solid) {
    tint = {Step(tint.r), Step(tint.g), Step(tint.b), Step(tint.a)};
    Ask ask{owner, texture, src, size, pivot, degrees, flip, tint, solid};
    Entry& exact = Find(ask);
    Uint8 alpha = 255;  // what the copy is drawn with
    const Copy* copy = &exact.second;
    if (!exact.second.texture && tint.a < 255 && exact.second.asks < kSettled) {
        alpha = tint.a;
        ask.tint.a = 255;
        copy = Sized(Find(ask), ask);
    } else if (!exact.second.texture) {
        copy = Sized(exact, ask);
    }
    if (copy) ReadyToDraw(*copy, ask, alpha);
    return copy;
}

// A size is made its own copy on its second ask unless a step stands in for it; then only once
// it has held for kSettled asks, so a zoom's sizes, each drawn for a frame or two, make none. A
// step is made on its first ask: a size that passes by has shown that it moves.
const SdlCopyCache::Copy* SdlCopyCache::Sized(Entry& exact, const Ask& ask) {
    if (exact.second.texture) return &exact.second;
    SDL_Point step = StepOf(ask.size, ask.src);
    if (ask.degrees != 0 || (step.x == ask.size.x && step.y == ask.size.y))
        return exact.second.asks >= 2 ? Make(exact, ask) : nullptr;
    if (exact.second.asks >= kSettled) return Make(exact, ask);
    Ask stepAsk = ask;
    stepAsk.size = step;
    stepAsk.pivot = {ask.pivot.x * step.x / ask.size.x, ask.pivot.y * step.y / ask.size.y};
    return Make(Find(stepAsk), stepAsk);
}

// A copy of a solid picture drawn whole is copied, not blended: blending a picture without alpha
// at full alpha takes the software renderer's slowest path.
void SdlCopyCache::ReadyToDraw(const Copy& copy, const Ask& ask, Uint8 alpha) {
    bool opaque = ask.solid && ask.degrees == 0 && ask.tint.a == 255 && alpha == 255;
    SDL_SetTextureBlendMode(copy.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(copy.texture, alpha);
}

SdlCopyCache::Entry& SdlCopyCache::Find(const Ask& ask) {
    Key key = ask.KeyOf();
    auto it = index_.find(key);
    if (it == index_.end()) {
        lru_.emplace_front(key, Copy{});
        index_.emplace(key, lru_.begin());
        Trim();
    } else {
        lru_.splice(lru_.begin(), lru_, it->second);
    }
    ++lru_.front().second.asks;
    lru_.front().second.frame = frame_;
    return lru_.front();
}

const SdlCopyCache::Copy* SdlCopyCache::Make(Entry& entry, const Ask& ask) {
    Copy& copy = entry.second;
    if (copy.texture) return &copy;
    Copy made = Build(ask);
    if (!made.texture) return nullptr;
    made.asks = copy.asks;
    made.frame = copy.frame;
    ++made_;
    copy = made;
    bytes_ += BytesOf(copy);
    Trim();
    return &copy;
}

// Draws the piece scaled, turned and tinted into a clear texture just big enough to hold it.
SdlCopyCache::Copy SdlCopyCache::Build(const Ask& ask) {
    [[maybe_unused]] auto [owner, texture, src, size, pivot, degrees, flip, tint, solid] = ask;
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    int w = size.x, h = size.y;
    SDL_FPoint at = pivot;  // the pivot inside the copy
    if (degrees != 0) {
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
        w = static_cast<int>(std::ceil(maxX - std::floor(minX))) + 1;
        h = static_cast<int>(std::ceil(maxY - std::floor(minY))) + 1;
        at = {-std::floor(minX), -std::floor(minY)};
    }
    SDL_Texture* copy = SDL_CreateTexture(
        renderer_,
        solid && degrees == 0 && tint.a == 255 ? solidFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888},
        SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return {};
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);  // a step's copy is drawn a little smaller
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Uint8 r, g, b, alpha;
    SDL_BlendMode blend;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_FRect dst{at.x - pivot.x, at.y - pivot.y, float(size.x), float(size.y)};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, &pivot, flip);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer_, target);
    return {copy, w, h, at};
}

// The copy just made stays, even if it alone is over the budget.
void SdlCopyCache::Trim() {
    while (lru_.size() > 1 && (bytes_ > maxBytes_ || lru_.size() > kMaxEntries)) DropOldest();
}

// Every ask moves its entry to the front, so those of this frame lead the list.
void SdlCopyCache::ReleaseUndrawn() {
    while (!lru_.empty() && lru_.back().second.frame != frame_) DropOldest();
}

void SdlCopyCache::DropOldest() {
    Entry& old = lru_.back();
    if (old.second.texture) {
        bytes_ -= BytesOf(old.second);
        SdlDrawSink::Destroy(sink_, old.second.texture);
    }
    index_.erase(old.first);
    lru_.pop_back();
}

}  // namespace platform::sdl
