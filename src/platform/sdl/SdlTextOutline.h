#pragma once
#include <SDL.h>

namespace platform::sdl {

// How far a label's outline reaches past its letters: about a fourteenth of its pixel size.
int OutlineThickness(int pixelSize);

// A new surface, `thickness` bigger on every side than `fill`: `ring` (the same text in the
// outline colour, drawn at `ringAlpha`) at eight offsets round it, and `fill` over them. Made once
// per label, so a frame blends an outlined label once instead of nine times. Null on failure.
SDL_Surface* OutlineLabel(SDL_Surface* fill, SDL_Surface* ring, Uint8 ringAlpha, int thickness);

}  // namespace platform::sdl
