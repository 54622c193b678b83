#pragma once
#include <SDL.h>

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlCopyCache.h"
#include "platform/sdl/SdlDrawSink.h"
#include "platform/sdl/SdlTextures.h"

namespace platform::sdl {

// Draws world sprites through a camera: pivot, rotation, scale, flips, tint and a wrapping
// texture offset (drawn as up to four pieces of the quad). On a software renderer the sprite
// comes from a cache of copies made at the size, turn, mirror and tint it is drawn with, so a
// frame blends pictures at 1:1 instead of scaling them again.
class SdlSprites {
public:
    SdlSprites(SdlDrawSink& sink, SdlTextures& textures, SdlCopyCache& copies)
        : sink_(sink), textures_(textures), copies_(copies) {}
    void Draw(const SpriteRenderer& sprite, const Camera& camera, Vec2 screen);

private:
    struct Quad;
    struct Piece;
    void DrawPiece(const Quad& quad, const Piece& piece);
    void DrawTurned(const Quad& quad, const SDL_Rect& src, const SDL_FRect& dst);
    void DrawDirect(const Quad& quad, const SDL_Rect& src, const SDL_FRect& dst);
    bool DrawFromCopy(const Quad& quad, const Piece (&pieces)[4]);
    SdlDrawSink& sink_;
    SdlTextures& textures_;
    SdlCopyCache& copies_;
};

}  // namespace platform::sdl
