#pragma once
#include <SDL.h>

#include "platform/Engine.h"
#include <cstdint>
#include <string>

#include "platform/sdl/SdlCopyCache.h"
#include "platform/sdl/SdlDrawSink.h"
#include "platform/sdl/SdlParticles.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/sdl/SdlWidgets.h"
#include "platform/sdl/SdlWorldText.h"

namespace platform::sdl {

// Draws the engine's frame on an SDL renderer (a window's, or a software one on a surface): the
// world through the main camera in draw order, then the canvases in their order. The caller
// presents, when the frame was drawn. Told to skip unchanged frames, once a frame comes out as
// the one before it, the next is first only looked at (its fingerprint, see SdlDrawSink) and
// drawn only if it differs.
class SdlRenderer : public FrameRenderer {
public:
    static constexpr Color kClearColor = Color::Black();

    explicit SdlRenderer(SDL_Renderer* renderer);
    void Render(Engine& engine) override;
    Vec2 ScreenSize() const;
    void SkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
    bool Drew() const { return drew_; }  // false: the last frame showed what the target holds
    void Invalidate() { still_ = false, last_ = 0; }  // the target lost its picture
    const SdlTextCache& TextCache() const { return text_; }
    const SdlCopyCache& Copies() const { return copies_; }
    const SdlTextures& Textures() const { return textures_; }

private:
    uint64_t Pass(const Engine& engine, bool draw);
    void DrawWorld(const Engine& engine, Vec2 screen);
    void DrawCanvases(const Engine& engine, Vec2 screen, const SDL_Rect& area);
    static SDL_Rect GameArea(Vec2 screen);
    void BarsAround(const SDL_Rect& area, SDL_Color inside);
    void DrawRingedAreas(const Engine& engine, Vec2 screen);
    void ReleaseWhenTheSceneChanged(const Engine& engine);
    void KeepPicturesAtTheDrawnSize(Vec2 screen);
    SDL_Renderer* renderer_;
    SdlDrawSink sink_;
    SdlTextures textures_;
    SdlCopyCache copies_;
    SdlTextCache text_;
    SdlSprites sprites_;
    SdlParticles particles_;
    SdlWidgets widgets_;
    SdlWorldText worldText_;
    bool skipUnchanged_ = false;
    bool still_ = false;  // the last frame drawn looked as the one before it
    bool drew_ = true;
    uint64_t last_ = 0;  // the last frame's fingerprint
    std::string scene_;  // the scene of the last frame drawn
};

}  // namespace platform::sdl
