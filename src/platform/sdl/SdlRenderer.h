#pragma once
#include <SDL.h>

#include "platform/Engine.h"
#include "platform/sdl/SdlCopyCache.h"
#include "platform/sdl/SdlParticles.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/sdl/SdlWidgets.h"
#include "platform/sdl/SdlWorldText.h"

namespace platform::sdl {

// Draws the engine's frame on an SDL renderer (a window's, or a software one on a surface): the
// world through the main camera in draw order, then the canvases in their order. The caller
// presents.
class SdlRenderer : public FrameRenderer {
public:
    static constexpr Color kClearColor = Color::Black();

    explicit SdlRenderer(SDL_Renderer* renderer);
    void Render(Engine& engine) override;
    Vec2 ScreenSize() const;
    const SdlTextCache& TextCache() const { return text_; }

private:
    void DrawWorld(const Engine& engine, Vec2 screen);
    void DrawCanvases(const Engine& engine, Vec2 screen);
    SDL_Renderer* renderer_;
    SdlTextures textures_;
    SdlCopyCache copies_;
    SdlTextCache text_;
    SdlSprites sprites_;
    SdlParticles particles_;
    SdlWidgets widgets_;
    SdlWorldText worldText_;
};

}  // namespace platform::sdl
