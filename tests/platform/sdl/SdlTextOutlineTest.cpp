#include <gtest/gtest.h>

#include "platform/sdl/SdlTextOutline.h"

using platform::sdl::OutlineLabel;

namespace {

// A row of three pixels of one colour, as a font would give a short stroke.
SDL_Surface* Stroke(Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int x = 0; x < 3; ++x) static_cast<Uint32*>(s->pixels)[x] = argb;
    return s;
}

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

}  // namespace

// The ring lies under the letters at every offset, so the middle of a stroke shows the fill over
// the ring, and the ring alone shows round it.
TEST(SdlTextOutline, TheRingGoesRoundAndUnderTheLettersInStraightAlpha) {
    struct Case {
        Uint32 fill;
        Uint8 ringAlpha;
        Uint32 middle;  // the stroke's middle pixel, over the ring
        Uint32 above;   // just above the stroke: the ring alone
    } cases[] = {
        {0xFFFFFFFF, 255, 0xFFFFFFFF, 0xFF000000},
        {0x80FFFFFF, 255, 0xFF808080, 0xFF000000},  // half-clear white over black: grey
        {0xFFFFFFFF, 128, 0xFFFFFFFF, 0xDF000000},  // three half-clear offsets cover it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        SDL_Surface* fill = Stroke(c.fill);
        SDL_Surface* ring = Stroke(0xFF000000);
        SDL_Surface* out = OutlineLabel(fill, ring, c.ringAlpha, 1);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->w, 5);
        EXPECT_EQ(out->h, 3);
        auto near = [](Uint32 a, Uint32 b) {
            for (int shift : {0, 8, 16, 24})
                if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 2) return false;
            return true;
        };
        EXPECT_TRUE(near(At(out, 2, 1), c.middle)) << std::hex << At(out, 2, 1);
        EXPECT_TRUE(near(At(out, 2, 0), c.above)) << std::hex << At(out, 2, 0);
        EXPECT_EQ(At(out, 0, 0), At(out, 4, 2)) << "the corners alike";
        SDL_FreeSurface(out);
        SDL_FreeSurface(ring);
        SDL_FreeSurface(fill);
    }
}
