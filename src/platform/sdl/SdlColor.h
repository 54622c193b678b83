#pragma once
#include <SDL.h>

#include <cmath>

#include "platform/Math.h"

namespace platform::sdl {

// A 0..1 colour channel as a byte.
inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

inline SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

}  // namespace platform::sdl
