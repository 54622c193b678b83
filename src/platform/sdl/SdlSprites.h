#pragma once
#include <SDL.h>

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/sdl/SdlTurnedCache.h"

namespace platform::sdl {

// Draws world sprites through a camera: pivot, rotation, scale, flips, tint and a wrapping
// texture offset (drawn as up to four pieces of the quad). On a software renderer turned,
// mirrored and tinted pieces come from a cache of ready-made copies.
class SdlSprites {
public:
    SdlSprites(SDL_Renderer* renderer, SdlTextures& textures);
    void Draw(const SpriteRenderer& sprite, const Camera& camera, Vec2 screen);

private:
    struct Quad;
    void DrawPiece(const Quad& quad, float s0, float s1, float t0, float t1, Vec2 texStart);
    void DrawTurned(const Quad& quad, const SDL_Rect& src, const SDL_FRect& dst);
    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    bool software_;
    SdlTurnedCache turned_;
};

}  // namespace platform::sdl
