#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/TextFit.h"
#include "platform/sdl/SdlCopyCache.h"
#include "platform/sdl/SdlDrawSink.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextures.h"

namespace platform::sdl {

// Draws canvas widgets on screen, mapped from reference pixels as Canvas::CanvasToScreen maps
// them: images (sprite or plain colour, with their fill) and labels. On a software renderer a
// picture comes from a copy at its drawn size, as world sprites do.
class SdlWidgets {
public:
    SdlWidgets(SdlDrawSink& sink, SdlTextures& textures, SdlTextCache& text, SdlCopyCache& copies)
        : sink_(sink), textures_(textures), text_(text), copies_(copies), fits_(text) {}
    void Draw(const Widget& widget, Vec2 screen);
    // A ring round a rect of the screen that a pad's or the keyboard's focus is on, a few
    // reference pixels outside it.
    void DrawFocus(const SDL_FRect& rect, float scale);

private:
    void DrawImage(const Image& image, const SDL_FRect& rect);
    bool DrawFromCopy(const Image& image, SDL_Texture* texture, const SDL_FRect& rect,
                      const SDL_FRect& part, SDL_Color tint);
    void DrawRadial(const Image& image, SDL_Texture* texture, const SDL_FRect& rect);
    void DrawText(const Text& text, const SDL_FRect& rect, float scale);
    SdlDrawSink& sink_;
    SdlTextures& textures_;
    SdlTextCache& text_;
    SdlCopyCache& copies_;
    TextFitCache fits_;
    std::vector<SDL_Vertex> fan_;
};

}  // namespace platform::sdl
