#pragma once
#include <cstddef>

namespace platform::sdl {

// What the window's caches may hold, all in one place. Each lets the least recently drawn go past
// its bound, so memory stays flat however long the game runs and however many scenes it passes
// through; the bounds sit well above what one busy frame draws, so a frame never waits on
// pictures it drew a moment ago.
struct SdlCacheBudget {
    static constexpr size_t kPictureBytes = 48u << 20;  // decoded pictures (SdlTextures)
    static constexpr size_t kCopyBytes = 48u << 20;     // copies at the drawn size (SdlCopyCache)
    static constexpr size_t kCopyCount = 4096;          // including sizes asked for only once
    static constexpr size_t kLabelBytes = 24u << 20;    // rendered labels (SdlTextCache)
    static constexpr size_t kLabelCount = 256;
};

}  // namespace platform::sdl
