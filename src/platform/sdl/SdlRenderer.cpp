#include "platform/sdl/SdlRenderer.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Widget.h"
#include "platform/sdl/SdlColor.h"

namespace platform::sdl {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(renderer),
      copies_(renderer),
      text_(renderer),
      sprites_(renderer, textures_, copies_),
      particles_(renderer, textures_),
      widgets_(renderer, textures_, text_, copies_),
      worldText_(renderer, text_) {}

Vec2 SdlRenderer::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Render(Engine& engine) {
    Vec2 screen = ScreenSize();
    const Camera* camera = Camera::Main(engine);
    SDL_Color clear = ToSdl(camera ? camera->backgroundColor : kClearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    if (screen.x <= 0 || screen.y <= 0) return;
    DrawWorld(engine, screen);
    DrawCanvases(engine, screen);
}

void SdlRenderer::DrawWorld(const Engine& engine, Vec2 screen) {
    const Camera* camera = Camera::Main(engine);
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
    Vec2 topLeft = Canvas::CanvasToScreen(
        {-Canvas::kReferenceSize.x * 0.5f, Canvas::kReferenceSize.y * 0.5f}, screen);
    Vec2 size = Canvas::kReferenceSize * Canvas::Scale(screen);
    SDL_Rect area{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                  static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    SDL_RenderSetClipRect(renderer_, &area);
    for (const Canvas* canvas : Canvas::DrawOrder(engine))
        for (const Widget* widget : canvas->Widgets()) widgets_.Draw(*widget, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform::sdl
