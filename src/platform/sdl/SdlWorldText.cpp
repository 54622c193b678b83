/*
 * Sizes a text in world units to screen pixels, takes its label from the shared cache and copies
 * it centred on the object's position.
 */
#include "platform/sdl/SdlWorldText.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/sdl/SdlColor.h"

namespace platform::sdl {

void SdlWorldText::Draw(const TextRenderer& text, const Camera& camera, Vec2 screen) {
    const Transform& t = text.gameObject->transform;
    float pixelsPerUnit = camera.PixelsPerUnit(screen).y;
    float scale = text.GetEngine().textScale;
    // A height of 0.5 at 100 pixels a unit gives 50 pixels. The absolute scale keeps the size
    // positive on a mirrored object, whose text stays readable.
    int pixels = static_cast<int>(
        std::lround(text.height * scale * std::fabs(t.LossyScale().y) * pixelsPerUnit));
    // Also stops a zero scale before a label is asked for.
    if (pixels < 4) return;
    SDL_Color c = ToSdl(text.color);
    // The wrap width of 16384 pixels is there to keep ordinary lines unbroken.
    SdlTextCache::Style style{
        pixels, text.bold, c, 1 << 14, TextAlignment::Center, ToSdl(text.outline)};
    const SdlTextCache::Label* label = cache_.Get(text.text, style);
    if (!label) return;
    Vec2 at = camera.WorldToScreen(t.Position().xy(), screen);
    SDL_FRect dst{std::round(at.x - label->width * 0.5f), std::round(at.y - label->height * 0.5f),
                  static_cast<float>(label->width), static_cast<float>(label->height)};
    SDL_SetTextureAlphaMod(label->texture, c.a);
    sink_.Copy(label->texture, nullptr, dst);
}

}  // namespace platform::sdl
