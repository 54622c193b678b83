#pragma once
#include <SDL.h>

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlTextures.h"

namespace platform::sdl {

// Draws world sprites through a camera: pivot, rotation, scale, flips, tint and a wrapping
// texture offset (drawn as up to four pieces of the quad).
class SdlSprites {
public:
    SdlSprites(SDL_Renderer* renderer, SdlTextures& textures)
        : renderer_(renderer), textures_(textures) {}
    void Draw(const SpriteRenderer& sprite, const Camera& camera, Vec2 screen);

private:
    struct Quad;
    void DrawPiece(const Quad& quad, float s0, float s1, float t0, float t1, Vec2 texStart);
    SDL_Renderer* renderer_;
    SdlTextures& textures_;
};

}  // namespace platform::sdl
