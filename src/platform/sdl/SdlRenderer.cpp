#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/LiveList.h"
#include "platform/TouchArea.h"
#include "platform/Widget.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlMemory.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace platform::sdl {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      sink_(renderer),
      textures_(renderer),
      copies_(renderer),
      text_(renderer),
      sprites_(sink_, textures_, copies_),
      particles_(renderer, sink_, textures_, copies_),
      widgets_(sink_, textures_, text_, copies_),
      worldText_(sink_, text_) {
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
    if (skipUnchanged_ && still_ && Pass(engine, false) == last_) {
        drew_ = false;
        return;
    }
    uint64_t drawn = Pass(engine, true);
    still_ = drawn == last_;
    last_ = drawn;
    ReleaseWhenTheSceneChanged(engine);
}

// The reference screen's pictures are drawn scaled with the game's area: a smaller window keeps
// them at its own size: at 1280x720 four ninths of the pixels to keep, copy and draw.
void SdlRenderer::KeepPicturesAtTheDrawnSize(Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return;
    float area = Canvas::AreaSize(screen).x / Canvas::kReferenceSize.x;
    textures_.DrawnAt(area / SdlSpriteLoader::ArtZoom());
}

// The first frame of a scene has drawn what it shows, so the pictures and copies it did not draw
// are the last scene's: they go, and are made again if they come back. Without this the home
// after a battle would hold the battle's pictures beside its own.
void SdlRenderer::ReleaseWhenTheSceneChanged(const Engine& engine) {
    if (engine.ActiveScene() == scene_) return;
    bool first = scene_.empty();
    scene_ = engine.ActiveScene();
    if (first) return;
    textures_.ReleaseUndrawn();
    copies_.ReleaseUndrawn();
    ReturnFreedMemory();
}

// The frame drawn, or only looked at; its fingerprint. A texture made on the way (a new label, a
// copy) counts as a change, as its pointer may be a dropped one's.
uint64_t SdlRenderer::Pass(const Engine& engine, bool draw) {
    sink_.Begin(draw);
    textures_.NewFrame();
    copies_.NewFrame();
    Vec2 screen = ScreenSize();
    sink_.Note(&screen, sizeof screen);
    KeepPicturesAtTheDrawnSize(screen);
    const Camera* camera = Camera::Main(engine);
    SDL_Color clear = ToSdl(camera ? camera->backgroundColor : kClearColor);
    clear.a = 255;
    const SDL_Rect area = GameArea(screen);
    if (screen.x > 0 && screen.y > 0 && (area.w < screen.x || area.h < screen.y)) {
        BarsAround(area, clear);
    } else {
        sink_.Clear(clear);
    }
    if (screen.x > 0 && screen.y > 0) {
        DrawWorld(engine, screen);
        DrawCanvases(engine, screen, area);
        DrawRingedAreas(engine, screen);
    }
    sink_.Flush();
    const size_t made[] = {textures_.Made(), copies_.Made(), text_.Made()};
    sink_.Note(made, sizeof made);
    return sink_.Fingerprint();
}

// The reference area on the screen in the whole pixels it covers: a column the canvases cover only
// in part would show the world undimmed beside a dimmed screen.
SDL_Rect SdlRenderer::GameArea(Vec2 screen) {
    Vec2 from = Canvas::AreaOrigin(screen);
    Vec2 to = from + Canvas::AreaSize(screen);
    const float slack = 0.01f;  // a float's error is no part pixel
    int left = static_cast<int>(std::ceil(from.x - slack)),
        top = static_cast<int>(std::ceil(from.y - slack));
    int right = static_cast<int>(std::floor(to.x + slack)),
        bottom = static_cast<int>(std::floor(to.y + slack));
    return {left, top, right - left, bottom - top};
}

// A screen of another shape than the game's: black bars beside the area, the camera's colour in
// it, and everything after clipped to it, so no backdrop's or skyline's edge shows in the bars.
// A 16:9 screen skips this, so its clear stays held back under the backdrop.
void SdlRenderer::BarsAround(const SDL_Rect& area, SDL_Color inside) {
    sink_.Clear(SDL_Color{0, 0, 0, 255});
    sink_.Clip(&area);
    sink_.Fill(SDL_FRect{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.w), static_cast<float>(area.h)},
               inside);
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

// Canvases keep to the reference area.
void SdlRenderer::DrawCanvases(const Engine& engine, Vec2 screen, const SDL_Rect& area) {
    sink_.Clip(&area);
    for (const Canvas* canvas : Canvas::DrawOrder(engine))
        for (const Widget* widget : canvas->Widgets()) widgets_.Draw(*widget, screen);
    sink_.Clip(nullptr);
}

// The ring of a keyboard's or pad's focus on a touch area of the world (a crafting cell), over
// everything, as a button's is drawn over its own picture.
void SdlRenderer::DrawRingedAreas(const Engine& engine, Vec2 screen) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) return;
    for (const TouchArea* area : LiveList<TouchArea>::In(engine)) {
        if (!area->focused) continue;
        UiRect box = area->Box();
        Vec2 centre = box.center;
        Vec2 half = box.size * 0.5f;
        Vec2 a = camera->WorldToScreen(centre - half, screen);
        Vec2 b = camera->WorldToScreen(centre + half, screen);
        SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                       std::fabs(b.y - a.y)};
        widgets_.DrawFocus(rect, Canvas::Scale(screen));
    }
}

}  // namespace platform::sdl
