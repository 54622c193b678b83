#pragma once
#include <SDL.h>

#include <string>

#include "platform/Math.h"
#include "platform/sdl/SdlTextCache.h"

namespace platform::sdl {

// A label's outline: the text in the outline colour drawn at eight offsets round `dst`, where the
// label itself is drawn next, about a fourteenth of its pixel size thick.
void DrawTextOutline(SDL_Renderer* renderer, SdlTextCache& cache, const std::string& text,
                     SdlTextCache::Style style, Color outline, const SDL_FRect& dst);

}  // namespace platform::sdl
