/*
 * Runs a frame as one or two passes over the same drawing code, with the sink deciding whether
 * anything reaches the target. Each pass clears, draws the world, then the clipped canvases,
 * flushes and returns a fingerprint; Render compares it with the last drawn one to choose between
 * skipping and drawing.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Widget.h"
#include "platform/sdl/SdlColor.h"

namespace platform::sdl {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      sink_(renderer),
      textures_(renderer),
      copies_(renderer),
      text_(renderer),
      sprites_(sink_, textures_, copies_),
      particles_(renderer, sink_, textures_),
      widgets_(sink_, textures_, text_, copies_),
      worldText_(sink_, text_) {
    // The caches get the sink so that a texture they let go can be flushed first if a held-back
    // copy still uses it.
    textures_.DrawsThrough(&sink_);
    copies_.DrawsThrough(&sink_);
}

Vec2 SdlRenderer::ScreenSize() const {
    int w = 0, h = 0;
    // Output size is in pixels, which on a high-density display can differ from the window's size.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Render(Engine& engine) {
    drew_ = true;
    // Looking first is worth it only after two equal frames in a row. A frame that comes out
    // different clears still_, so a moving scene costs one pass a frame; a skipped frame leaves
    // still_ and last_ as they were.
    if (skipUnchanged_ && still_ && Pass(engine, false) == last_) {
        drew_ = false;
        return;
    }
    uint64_t drawn = Pass(engine, true);
    still_ = drawn == last_;
    last_ = drawn;
}

// The frame drawn, or only looked at; its fingerprint. A texture made on the way (a new label, a
// copy) counts as a change, as its pointer may be a dropped one's.
uint64_t SdlRenderer::Pass(const Engine& engine, bool draw) {
    sink_.Begin(draw);
    Vec2 screen = ScreenSize();
    // The size is part of the fingerprint, so a resized target does not count as unchanged.
    sink_.Note(&screen, sizeof screen);
    const Camera* camera = Camera::Main(engine);
    SDL_Color clear = ToSdl(camera ? camera->backgroundColor : kClearColor);
    clear.a = 255;
    sink_.Clear(clear);
    // A target with no area gets only the clear, which keeps zero sizes out of the scale sums.
    if (screen.x > 0 && screen.y > 0) {
        DrawWorld(engine, screen);
        DrawCanvases(engine, screen);
    }
    sink_.Flush();
    // Read after the drawing, since drawing is what makes new textures.
    const size_t made[] = {textures_.Made(), copies_.Made(), text_.Made()};
    sink_.Note(made, sizeof made);
    return sink_.Fingerprint();
}

void SdlRenderer::DrawWorld(const Engine& engine, Vec2 screen) {
    const Camera* camera = Camera::Main(engine);
    // Without a usable camera the world is left out, but Pass still draws the canvases.
    if (!camera || camera->orthographicSize <= 0) return;
    for (Renderer* r : Renderer::DrawOrder(engine)) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r))
            sprites_.Draw(*sprite, *camera, screen);
        else if (auto* effect = dynamic_cast<ParticleEffect*>(r))
            particles_.Draw(*effect, *camera, screen);
        else if (auto* text = dynamic_cast<TextRenderer*>(r))
            worldText_.Draw(*text, *camera, screen);
    }
}

// Canvases keep to the reference area; the bars beside it show what is behind.
void SdlRenderer::DrawCanvases(const Engine& engine, Vec2 screen) {
    // Canvas coordinates have their origin in the middle with y up, so the top left corner is
    // minus half the width and plus half the height.
    Vec2 topLeft = Canvas::CanvasToScreen(
        {-Canvas::kReferenceSize.x * 0.5f, Canvas::kReferenceSize.y * 0.5f}, screen);
    Vec2 size = Canvas::kReferenceSize * Canvas::Scale(screen);
    SDL_Rect area{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                  static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    sink_.Clip(&area);
    for (const Canvas* canvas : Canvas::DrawOrder(engine))
        for (const Widget* widget : canvas->Widgets()) widgets_.Draw(*widget, screen);
    // Lifts the clip, so it holds for the widgets alone.
    sink_.Clip(nullptr);
}

}  // namespace platform::sdl
