/*
 * Turns a widget's canvas rect into screen pixels and hands it to the draw sink as an image, a
 * label and a focus ring, as its type calls for. A partial radial fill becomes a triangle fan;
 * other pictures are cut from a copy already at the drawn size where the copy cache gives one, or
 * else scaled from the full texture. Labels are fitted to their box first, then looked up in the
 * text cache by the resulting lines and style.
 */
#include "platform/sdl/SdlWidgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlColor.h"

namespace platform::sdl {
namespace {

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Canvas y grows upward and screen y downward, so the top edge is the centre plus half the height.
SDL_FRect ScreenRect(const Widget& widget, Vec2 screen) {
    UiRect r = widget.CanvasRect();
    Vec2 topLeft = Canvas::CanvasToScreen(
        {r.center.x - r.size.x * 0.5f, r.center.y + r.size.y * 0.5f}, screen);
    float scale = Canvas::Scale(screen);
    return {topLeft.x, topLeft.y, r.size.x * scale, r.size.y * scale};
}

// Where a ray from the rect's centre, `degrees` clockwise from straight up, leaves the rect; as
// a fraction of the rect from its top-left corner.
SDL_FPoint EdgeAt(float degrees, const SDL_FRect& rect) {
    // The ray stops at whichever side it meets first, hence the smaller reach. In a 100 by 100
    // rect at 45 degrees both reaches are 70.7, which gives the corner (1, 0). A ray along an axis
    // never meets two of the sides; 1e30 stands in for that division by zero.
    float a = degrees * std::numbers::pi_v<float> / 180;
    float dx = std::sin(a), dy = -std::cos(a);
    float hw = rect.w * 0.5f, hh = rect.h * 0.5f;
    float reach = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    return {(hw + dx * reach) / rect.w, (hh + dy * reach) / rect.h};
}

}  // namespace

void SdlWidgets::Draw(const Widget& widget, Vec2 screen) {
    SDL_FRect rect = ScreenRect(widget, screen);
    // An empty rect must not get further: EdgeAt divides by its width and height.
    if (rect.w <= 0 || rect.h <= 0) return;
    if (auto* image = dynamic_cast<const Image*>(&widget)) DrawImage(*image, rect);
    if (auto* text = dynamic_cast<const Text*>(&widget))
        DrawText(*text, rect, Canvas::Scale(screen));
    // Comes last, so the ring lies over the widget's own picture.
    if (auto* button = dynamic_cast<const Button*>(&widget); button && button->focused)
        DrawFocus(rect, Canvas::Scale(screen));
}

void SdlWidgets::DrawFocus(const SDL_FRect& rect, float scale) {
    float gap = 6 * scale;
    // The band is built of one-pixel outlines, each a pixel further out on every side. At scale 1
    // that is 5 outlines, 6 to 10 pixels from the rect; small screens still get 2.
    int rings = std::max(2, static_cast<int>(std::lround(5 * scale)));
    for (int i = 0; i < rings; ++i) {
        SDL_FRect ring{rect.x - gap - i, rect.y - gap - i, rect.w + 2 * (gap + i),
                       rect.h + 2 * (gap + i)};
        sink_.Outline(ring, {255, 226, 92, 255});
    }
}

void SdlWidgets::DrawImage(const Image& image, const SDL_FRect& rect) {
    SDL_Texture* texture = image.sprite ? textures_.Of(image.sprite) : nullptr;
    // A sprite that gave no texture draws nothing; going on would paint its rect in plain colour,
    // as for an image without a sprite.
    if (image.sprite && !texture) return;
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // sprites may copy it solid
    float fill = Clamp01(image.fillAmount);
    if (fill <= 0 || image.color.a <= 0) return;
    // A full radial image is a plain rectangle, so it takes the cheaper path below.
    if (image.fillMethod == FillMethod::Radial360 && fill < 1) {
        DrawRadial(image, texture, rect);
        return;
    }
    SDL_FRect dst = rect;
    SDL_FRect part{0, 0, 1, 1};  // of the texture
    if (image.fillMethod == FillMethod::Horizontal) {
        dst.w *= fill;
        part.w = fill;
    } else if (image.fillMethod == FillMethod::Vertical) {
        // Fills from the bottom up, cutting rect and texture alike so the picture is not squeezed.
        // At 0.25, a rect 80 high at y 10 becomes 20 high at y 70 and shows the texture from 0.75
        // down.
        dst.y += dst.h * (1 - fill);
        dst.h *= fill;
        part.y = 1 - fill;
        part.h = fill;
    }
    SDL_Color c = ToSdl(image.color);
    if (!texture) {
        sink_.Fill(dst, c);
        return;
    }
    if (DrawFromCopy(image, texture, rect, part, c)) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // At least one texel each way, so a sliver of fill never asks for an empty source.
    SDL_Rect src{static_cast<int>(part.x * w), static_cast<int>(part.y * h),
                 std::max(1, static_cast<int>(std::lround(part.w * w))),
                 std::max(1, static_cast<int>(std::lround(part.h * h)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    sink_.Copy(texture, &src, dst);
}

// The whole picture's copy at the rect's size, the filled part cut from it; false when there is no
// copy yet.
bool SdlWidgets::DrawFromCopy(const Image& image, SDL_Texture* texture, const SDL_FRect& rect,
                              const SDL_FRect& part, SDL_Color tint) {
    if (!copies_.Active()) return false;
    // Both edges are rounded, not the width, so rects that share an edge still meet. With x 10.4
    // and width 20.3 the edges are 10 and 31, making 21 pixels.
    const int left = Round(rect.x), top = Round(rect.y);
    SDL_Point size{Round(rect.x + rect.w) - left, Round(rect.y + rect.h) - top};
    // True although nothing is drawn: it covers no pixel, and the caller must not fall back to the
    // texture.
    if (size.x <= 0 || size.y <= 0) return true;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Asks for the whole picture whatever the fill, so a moving bar keeps using the same copy.
    const SdlCopyCache::Copy* copy =
        copies_.Get(image.sprite, texture, {0, 0, w, h}, size, {0, 0}, 0, SDL_FLIP_NONE, tint,
                    textures_.Opaque(image.sprite));
    if (!copy) return false;
    SDL_Rect src = SdlCopyCache::Part(part, {copy->width, copy->height});
    SDL_Rect dst = SdlCopyCache::Part(part, size);
    // A copy of exactly this size goes over pixel for pixel; taking the source's size keeps
    // rounding from stretching it by one.
    if (copy->width == size.x && copy->height == size.y) dst.w = src.w, dst.h = src.h;
    dst.x += left, dst.y += top;
    if (src.w > 0 && src.h > 0) sink_.Copy(copy->texture, src, dst);
    return true;
}

// A fan from the centre, clockwise from the top, through every corner the sweep passes.
void SdlWidgets::DrawRadial(const Image& image, SDL_Texture* texture, const SDL_FRect& rect) {
    float sweep = Clamp01(image.fillAmount) * 360;
    // The angle from straight up to the top right corner; the other three mirror it. A 200 by 100
    // rect has corners at 63.4, 116.6, 243.4 and 296.6 degrees, so half a fill passes the first
    // two and yields 5 vertices and 3 triangles.
    float corner = std::atan2(rect.w, rect.h) * 180 / std::numbers::pi_v<float>;
    SDL_Color c = ToSdl(image.color);
    auto vertex = [&](SDL_FPoint f) {
        return SDL_Vertex{{rect.x + f.x * rect.w, rect.y + f.y * rect.h}, c, f};
    };
    fan_.clear();
    fan_.push_back(vertex({0.5f, 0.5f}));
    fan_.push_back(vertex(EdgeAt(0, rect)));
    // Without the corners a triangle's outer side would cut across them. One exactly at the sweep
    // is left to the vertex added after the loop.
    for (float a : {corner, 180 - corner, 180 + corner, 360 - corner})
        if (a < sweep) fan_.push_back(vertex(EdgeAt(a, rect)));
    fan_.push_back(vertex(EdgeAt(sweep, rect)));
    std::vector<int> indices;
    for (size_t i = 2; i < fan_.size(); ++i)
        indices.insert(indices.end(), {0, static_cast<int>(i - 1), static_cast<int>(i)});
    sink_.Geometry(texture, fan_.data(), static_cast<int>(fan_.size()), indices.data(),
                   static_cast<int>(indices.size()));
}

// At the player's text size, fitted to the label's box (TextFit.h); the lines come broken where
// they fit, so the font's own wrap at the box's width changes nothing but a word wider than it.
void SdlWidgets::DrawText(const Text& text, const SDL_FRect& rect, float scale) {
    if (text.color.a <= 0 || text.text.empty()) return;
    SDL_Color c = ToSdl(text.color);
    const FittedText& fitted = fits_.Fit(text, scale, text.GetEngine().textScale);
    SdlTextCache::Style style{
        fitted.pixelSize, text.Bold(),        c, std::max(1, static_cast<int>(rect.w)),
        text.alignment,   ToSdl(text.outline)};
    const SdlTextCache::Label* label = text_.Get(fitted.lines, style);
    if (!label) return;
    // The inset shifts the label so that its letters, not its outline, meet the rect's edge. With
    // inset 2, a 54 wide label in a rect from 100 to 300 starts at 98 when left aligned and at 248
    // when right aligned. Centred, the two margins cancel out.
    float x = rect.x - label->inset;  // the outline may reach past the rect
    if (text.alignment == TextAlignment::Center) x = rect.x + (rect.w - label->width) * 0.5f;
    if (text.alignment == TextAlignment::Right) x = rect.x + rect.w - label->width + label->inset;
    // Whole pixels keep the glyphs from being blurred by filtering.
    SDL_FRect dst{std::round(x), std::round(rect.y + (rect.h - label->height) * 0.5f),
                  static_cast<float>(label->width), static_cast<float>(label->height)};
    SDL_SetTextureAlphaMod(label->texture, c.a);
    sink_.Copy(label->texture, nullptr, dst);
}

}  // namespace platform::sdl
