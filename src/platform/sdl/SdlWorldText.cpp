#include "platform/sdl/SdlWorldText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/sdl/SdlColor.h"

namespace platform::sdl {

void SdlWorldText::Draw(const TextRenderer& text, const Camera& camera, Vec2 screen) {
    const Transform& t = text.gameObject->transform;
    float pixelsPerUnit = screen.y / (2 * camera.orthographicSize);
    int pixels = static_cast<int>(std::lround(text.height * std::fabs(t.LossyScale().y) * pixelsPerUnit));
    if (pixels < 4) return;
    SDL_Color c = ToSdl(text.color);
    const SdlTextCache::Label* label =
        cache_.Get(text.text, {pixels, text.bold, c, 1 << 14, TextAlignment::Center});
    if (!label) return;
    Vec2 at = camera.WorldToScreen(t.Position().xy(), screen);
    SDL_FRect dst{std::round(at.x - label->width * 0.5f), std::round(at.y - label->height * 0.5f),
                  static_cast<float>(label->width), static_cast<float>(label->height)};
    if (text.outline.a > 0) DrawOutline(text, pixels, dst);
    SDL_SetTextureAlphaMod(label->texture, c.a);
    SDL_RenderCopyF(renderer_, label->texture, nullptr, &dst);
}

void SdlWorldText::DrawOutline(const TextRenderer& text, int pixels, const SDL_FRect& dst) {
    Color o = text.outline;
    o.a *= text.color.a;
    SDL_Color c = ToSdl(o);
    const SdlTextCache::Label* label =
        cache_.Get(text.text, {pixels, text.bold, c, 1 << 14, TextAlignment::Center});
    if (!label) return;
    SDL_SetTextureAlphaMod(label->texture, c.a);
    float d = std::max(1.0f, std::round(pixels / 14.0f));
    for (auto [dx, dy] : {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
        SDL_FRect at{dst.x + dx * d, dst.y + dy * d, dst.w, dst.h};
        SDL_RenderCopyF(renderer_, label->texture, nullptr, &at);
    }
}

}  // namespace platform::sdl
