/*
 * Runs the same list of draws twice, once through the sink and once straight to SDL, and requires
 * the two screens to match pixel for pixel. Apply turns one Op into either kind of call, and Drawn
 * plays a whole list on a fresh Screen and reads the pixels back. The sink may hold draws back, so
 * it has to be flushed before the pixels are read. A last test destroys a texture while a draw of
 * it is still waiting.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/sdl/SdlDrawSink.h"

using platform::sdl::SdlDrawSink;

namespace {

constexpr int kW = 64, kH = 48;

// A screen with three pictures: two solid ones with a gradient (so that a part cut from the
// wrong place shows) and a see-through one.
struct Screen {
    // Picture uses the renderer, so the surface and the renderer have to be declared before the
    // three textures.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* red = Picture(0xFF, 0, 0, 255, SDL_BLENDMODE_NONE);
    SDL_Texture* blue = Picture(0, 0, 0xFF, 255, SDL_BLENDMODE_NONE);
    SDL_Texture* glass = Picture(0, 0xFF, 0, 128, SDL_BLENDMODE_BLEND);
    ~Screen() {
        // The null check is for a test that hands a texture to the sink to destroy and clears the
        // pointer here.
        for (SDL_Texture* t : {red, blue, glass})
            if (t) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    SDL_Texture* Picture(Uint32 r, Uint32 g, Uint32 b, Uint32 a, SDL_BlendMode blend) {
        std::vector<Uint32> pixels(32 * 32);
        // A channel given as 0 rises with the position and a given one falls, so neighbouring
        // pixels differ. Red's top left pixel is 0xFFFF0000; blue's bottom right one has 124 in
        // red and green and 255 - 31 - 31 = 193 in blue. No subtraction goes below zero, as x and
        // y stop at 31.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pixels[y * 32 + x] = a << 24 | (r ? r - x * 4 : x * 4) << 16 |
                                     (g ? g - y * 4 : y * 4) << 8 | (b ? b - x - y : 0);
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 32 * 4);
        SDL_SetTextureBlendMode(t, blend);
        return t;
    }
    std::vector<Uint32> Pixels() const {
        const auto* p = static_cast<const Uint32*>(target->pixels);
        // Reads the surface as one unbroken block, which relies on rows of exactly 64 * 4 = 256
        // bytes with no padding between them.
        return {p, p + kW * kH};
    }
};

// One draw, given to the sink or straight to SDL; a tint is set on the texture before it.
struct Op {
    enum Kind { kClear, kCopy, kClip, kUnclip } kind;
    // A pointer to a member, not a texture: every run has a Screen of its own, and the same Op
    // must find that screen's picture.
    SDL_Texture* Screen::*texture = nullptr;
    SDL_Rect src{}, dst{};
    SDL_Color color{255, 255, 255, 255};
};

void Apply(Screen& s, const Op& op, SdlDrawSink* sink) {
    SDL_Texture* t = op.texture ? s.*op.texture : nullptr;
    // The tint lives on the texture and is set before the draw is handed over. A later Op can
    // therefore change it while an earlier draw of the same texture is still held back.
    if (t) SDL_SetTextureColorMod(t, op.color.r, op.color.g, op.color.b);
    switch (op.kind) {
        case Op::kClear:
            if (sink) return sink->Clear(op.color);
            SDL_SetRenderDrawColor(s.renderer, op.color.r, op.color.g, op.color.b, 255);
            SDL_RenderClear(s.renderer);
            return;
        case Op::kCopy:
            if (sink) return sink->Copy(t, op.src, op.dst);
            SDL_RenderCopy(s.renderer, t, &op.src, &op.dst);
            return;
        case Op::kClip:
            if (sink) return sink->Clip(&op.dst);
            SDL_RenderSetClipRect(s.renderer, &op.dst);
            return;
        case Op::kUnclip:
            if (sink) return sink->Clip(nullptr);
            SDL_RenderSetClipRect(s.renderer, nullptr);
            return;
    }
}

std::vector<Uint32> Drawn(const std::vector<Op>& ops, bool throughSink) {
    Screen s;
    SdlDrawSink sink(s.renderer);
    sink.Begin(true);
    // In the direct run the sink is begun and flushed as well but is given nothing to draw.
    for (const Op& op : ops) Apply(s, op, throughSink ? &sink : nullptr);
    sink.Flush();
    return s.Pixels();
}

}  // namespace

// Solid pictures are held back and drawn only where no later one covers them, the clear only
// where none does; the screen must come out exactly as if everything were drawn as it came.
TEST(SdlDrawSink, HoldingSolidPicturesBackLeavesThePictureExactlyAsDrawnInOrder) {
    const SDL_Color grey{40, 40, 40, 255}, pink{255, 128, 128, 255};
    const SDL_Rect whole{0, 0, 32, 32}, quarter{8, 8, 16, 16};
    using S = Screen;
    // In the first case red covers x 0 to 31 and blue x 16 to 47, y 8 to 39, so red is hidden in a
    // 16x24 corner and the clear shows only outside both. The second pushes pictures past the
    // left, top, right and bottom edges. The last stretches a 16x16 part to 40x30.
    struct Case {
        const char* what;
        std::vector<Op> ops;
    } cases[] = {
        {"one picture over another, the clear under both",
         {{Op::kClear, nullptr, {}, {}, grey},
          {Op::kCopy, &S::red, whole, {0, 0, 32, 32}},
          {Op::kCopy, &S::blue, whole, {16, 8, 32, 32}}}},
        {"off the edges, and a see-through one between two runs",
         {{Op::kClear, nullptr, {}, {}, grey},
          {Op::kCopy, &S::red, whole, {-10, -6, 32, 32}},
          {Op::kCopy, &S::blue, quarter, {40, 36, 16, 16}},
          {Op::kCopy, &S::blue, whole, {12, 20, 32, 32}},
          {Op::kCopy, &S::glass, whole, {4, 4, 32, 32}},
          {Op::kCopy, &S::red, quarter, {30, 2, 16, 16}},
          {Op::kCopy, &S::blue, whole, {36, 10, 32, 32}}}},
        {"one texture twice in two tints",
         {{Op::kClear, nullptr, {}, {}, grey},
          {Op::kCopy, &S::red, whole, {0, 0, 32, 32}, pink},
          {Op::kCopy, &S::red, whole, {24, 12, 32, 32}}}},
        {"under a clip, and scaled: drawn as they come",
         {{Op::kClear, nullptr, {}, {}, grey},
          {Op::kClip, nullptr, {}, {0, 0, 20, 48}},
          {Op::kCopy, &S::red, whole, {0, 0, 32, 32}},
          {Op::kUnclip},
          {Op::kCopy, &S::blue, quarter, {10, 10, 40, 30}},
          {Op::kCopy, &S::red, quarter, {30, 30, 16, 16}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Drawn(c.ops, true), Drawn(c.ops, false));
    }
}

// A cache lets a texture go through the sink: what is held back is drawn first.
TEST(SdlDrawSink, ATextureLetGoWhileHeldBackIsDrawnFirst) {
    Screen s;
    SdlDrawSink sink(s.renderer);
    sink.Begin(true);
    sink.Clear({0, 0, 0, 255});
    sink.Copy(s.red, {0, 0, 32, 32}, {0, 0, 32, 32});
    // The draw of red is still waiting here. Had the texture gone first, the top left pixel would
    // show the black clear.
    SdlDrawSink::Destroy(&sink, s.red);
    // Screen's destructor would otherwise destroy the texture a second time.
    s.red = nullptr;
    sink.Copy(s.blue, {0, 0, 32, 32}, {32, 16, 32, 32});
    sink.Flush();
    std::vector<Uint32> shown = s.Pixels();
    EXPECT_EQ(shown[0], 0xFFFF0000u) << std::hex << shown[0];
    // Blue is placed to end exactly in the bottom right corner, so the last pixel on screen is its
    // pixel (31, 31).
    EXPECT_EQ(shown[kW * kH - 1] & 0xFF, 0xFFu - 31 - 31) << std::hex << shown[kW * kH - 1];
}
