/*
 * Builds an outlined label by stamping the ring's letters in eight directions around the centre,
 * then the fill's letters on top. Over blends one pixel, Stamp a whole picture, and OutlineLabel
 * makes the result big enough for the outermost stamps.
 */
#include "platform/sdl/SdlTextOutline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::sdl {
namespace {

// `src` over `dst`, both straight ARGB, the source's alpha scaled by `alpha`.
Uint32 Over(Uint32 src, Uint32 dst, unsigned alpha) {
    unsigned sa = (src >> 24) * alpha / 255;
    // Returning here also keeps the divisor below from being zero.
    if (sa == 0) return dst;
    unsigned da = dst >> 24;
    // For 128 over 128 this is 128 * 255 + 128 * 127 = 48896, an alpha of 191.
    unsigned a = sa * 255 + da * (255 - sa);  // the result's alpha, times 255
    auto channel = [&](int shift) {
        unsigned s = (src >> shift) & 255, d = (dst >> shift) & 255;
        return (s * sa * 255 + d * da * (255 - sa)) / a;
    };
    return (a / 255) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// Nothing is clipped: the moved picture must lie inside the target.
void Stamp(SDL_Surface* from, SDL_Surface* to, int x, int y, unsigned alpha) {
    for (int row = 0; row < from->h; ++row) {
        auto* in =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(from->pixels) + row * from->pitch);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + (row + y) * to->pitch) + x;
        for (int col = 0; col < from->w; ++col) out[col] = Over(in[col], out[col], alpha);
    }
}

}  // namespace

int OutlineThickness(int pixelSize) {
    // Size 14 gives 1, 32 gives 2, and tiny sizes stay at 1.
    return std::max(1, static_cast<int>(std::lround(pixelSize / 14.0f)));
}

// The caller still owns fill and ring, and frees the result.
SDL_Surface* OutlineLabel(SDL_Surface* fill, SDL_Surface* ring, Uint8 ringAlpha, int thickness) {
    SDL_Surface* a = SDL_ConvertSurfaceFormat(fill, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(ring, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* out =
        a && b ? SDL_CreateRGBSurfaceWithFormat(0, a->w + 2 * thickness, a->h + 2 * thickness, 32,
                                                SDL_PIXELFORMAT_ARGB8888)
               : nullptr;
    if (out && b->w == a->w && b->h == a->h) {
        // At thickness 2 a 100x20 label becomes 104x24; stamps start at 0, 2 or 4, so the furthest
        // ends exactly at the edge.
        for (auto [dx, dy] :
             {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
            Stamp(b, out, thickness * (1 + dx), thickness * (1 + dy), ringAlpha);
        Stamp(a, out, thickness, thickness, 255);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return out;
}

}  // namespace platform::sdl
