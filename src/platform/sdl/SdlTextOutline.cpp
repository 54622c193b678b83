#include "platform/sdl/SdlTextOutline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/SdlColor.h"

namespace platform::sdl {

void DrawTextOutline(SDL_Renderer* renderer, SdlTextCache& cache, const std::string& text,
                     SdlTextCache::Style style, Color outline, const SDL_FRect& dst) {
    if (outline.a <= 0) return;
    style.color = ToSdl(outline);
    const SdlTextCache::Label* label = cache.Get(text, style);
    if (!label) return;
    SDL_SetTextureAlphaMod(label->texture, style.color.a);
    float d = std::max(1.0f, std::round(style.pixelSize / 14.0f));
    for (auto [dx, dy] :
         {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
        SDL_FRect at{dst.x + dx * d, dst.y + dy * d, dst.w, dst.h};
        SDL_RenderCopyF(renderer, label->texture, nullptr, &at);
    }
}

}  // namespace platform::sdl
