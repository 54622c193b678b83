/*
 * Asks a copy cache for one picture again and again, varying its size, angle, alpha or solidity,
 * and checks which copy answers, how large it is and how many have been made. The answers depend
 * on the calls before them: a first asking is only noted, a repeated one yields a copy, and a
 * value that keeps coming gets a copy of its own. Each cache is declared after the Piece that owns
 * its renderer, so it is destroyed while that renderer still exists.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlCopyCache.h"

using platform::sdl::SdlCopyCache;

namespace {

struct Piece {
    // The three members are initialised in this order because each needs the one before it: the
    // renderer draws into the surface, and the texture belongs to the renderer. The destructor
    // lets them go in reverse.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 20);
    ~Piece() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
};

}  // namespace

TEST(SdlCopyCache, MakesACopyTheSecondTimeItIsAskedFor) {
    Piece piece;
    SdlCopyCache cache(piece.renderer);
    auto get = [&](SDL_Point size, int degrees) {
        return cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, size, {20, 10}, degrees,
                         SDL_FLIP_NONE, {255, 255, 255, 255});
    };
    EXPECT_EQ(get({40, 20}, 90), nullptr) << "asked once: drawn directly";
    EXPECT_EQ(cache.Bytes(), 0u);
    const SdlCopyCache::Copy* quarter = get({40, 20}, 90);
    ASSERT_NE(quarter, nullptr);
    // The 40x20 piece turned by 90 degrees covers 20x40. The check accepts 20 to 22 by 40 to 42,
    // which leaves room for a narrow margin around a turned copy.
    EXPECT_NEAR(quarter->width, 21, 1) << "a quarter turn stands the piece up";
    EXPECT_NEAR(quarter->height, 41, 1);
    EXPECT_EQ(get({40, 20}, 90), quarter);
    get({22, 11}, 0);
    const SdlCopyCache::Copy* half = get({22, 11}, 0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 22) << "an unturned copy is exactly the drawn size";
    EXPECT_EQ(half->height, 11);
    // The pivot comes back as it was passed in, in pixels of the drawn size. It is not rescaled by
    // 22/40 along with the picture.
    EXPECT_NEAR(half->pivot.x, 20, 0.01);
}

TEST(SdlCopyCache, StaysWithinItsBudgetAndItsCount) {
    Piece piece;
    // At four bytes a pixel an upright 40x20 copy takes 3200 bytes, so this budget holds about
    // twenty. The 360 angles below would need over a megabyte, so old copies have to make way.
    const size_t budget = 64 * 1024;
    SdlCopyCache cache(piece.renderer, budget);
    for (int pass = 0; pass < 2; ++pass)
        for (int d = 0; d < 360; ++d) {
            cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, {40, 20}, {20, 10}, d,
                      SDL_FLIP_NONE, {255, 255, 255, 255});
            // Checked after every call, so the budget may not be exceeded even for a moment
            // between two requests.
            EXPECT_LE(cache.Bytes(), budget);
        }
    // No size repeats here: i = 399 asks for 400x1 and i = 400 for 1x2. Noted sizes take up
    // entries even without a copy, so the count needs a limit apart from the bytes.
    for (int i = 0; i < 2 * int(SdlCopyCache::kMaxEntries); ++i)
        cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, {1 + i % 400, 1 + i / 400}, {0, 0},
                  0, SDL_FLIP_NONE, {255, 255, 255, 255});
    EXPECT_LE(cache.Count(), SdlCopyCache::kMaxEntries) << "sizes asked once do not pile up";
}

// A zoom asks for a new size every frame or two: while a size has no copy of its own, the copy of
// its step answers, a little bigger; a size that holds gets its own.
TEST(SdlCopyCache, ASizeThatPassesByIsAnsweredByItsStepAndOneThatHoldsByItsOwn) {
    Piece piece;
    SdlCopyCache cache(piece.renderer);
    auto get = [&](SDL_Point size) {
        return cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, size, {0, 0}, 0,
                         SDL_FLIP_NONE, {255, 255, 255, 255});
    };
    const SdlCopyCache::Copy* stand = nullptr;
    // Only the answer to the last width is kept. By then each width has been asked for once, too
    // seldom for its own copy, while the step they share has been asked for often enough.
    for (int w : {300, 301, 303, 304}) stand = get({w, 150});
    ASSERT_NE(stand, nullptr) << "the step of 300 to 304 was asked four times";
    EXPECT_GE(stand->width, 304);
    EXPECT_LE(stand->width, 310) << "steps are about 2 % apart";
    EXPECT_EQ(cache.Count(), 5u) << "four passing sizes noted, one copy made";
    const SdlCopyCache::Copy* own = nullptr;
    for (int i = 0; i < SdlCopyCache::kSettled; ++i) own = get({300, 150});
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->width, 300) << "a size held for a while is copied at exactly its size";
    EXPECT_EQ(own->height, 150);
    // Sizes below and above the source's own, a tall and a flat source, and a single pixel. The
    // extra 1 in the upper bounds allows for rounding up where 2 % is less than a pixel: 30 may
    // become 31, and 1 may become 2.
    struct Case {
        SDL_Point size;
        SDL_Rect src;
    } cases[] = {{{30, 15}, {0, 0, 40, 20}},
                 {{55, 550}, {0, 0, 100, 1000}},
                 {{220, 10}, {0, 0, 200, 9}},
                 {{1, 1}, {0, 0, 40, 20}}};
    for (const Case& c : cases) {
        SDL_Point step = SdlCopyCache::StepOf(c.size, c.src);
        EXPECT_GE(step.x, c.size.x);
        EXPECT_GE(step.y, c.size.y);
        EXPECT_LE(step.x, c.size.x * 1.022 + 1) << c.size.x;
        EXPECT_LE(step.y, c.size.y * 1.022 + 1) << c.size.y;
        // Were this not so, asking for a size that is already a step would lead on to the next
        // larger one.
        SDL_Point again = SdlCopyCache::StepOf(step, c.src);
        EXPECT_EQ(again.x, step.x) << "a step's own size is its step";
        EXPECT_EQ(again.y, step.y);
    }
}

// A fade asks for a new alpha every frame: while an alpha has no copy of its own, the copy at
// full alpha answers, drawn see-through; an alpha that holds gets its own. A solid picture's copy
// is copied at full alpha and blended otherwise.
TEST(SdlCopyCache, AnAlphaThatPassesByIsDrawnFromTheCopyAtFullAlpha) {
    Piece piece;
    SdlCopyCache cache(piece.renderer);
    auto get = [&](Uint8 alpha, bool solid) {
        return cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, {20, 10}, {0, 0}, 0,
                         SDL_FLIP_NONE, {255, 255, 255, alpha}, solid);
    };
    // Get leaves the alpha and blend mode on the copy's texture, where a later Get for the same
    // copy can change them, so they are read right after the call.
    auto drawnWith = [](const SdlCopyCache::Copy* copy) {
        Uint8 alpha = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        SDL_GetTextureAlphaMod(copy->texture, &alpha);
        SDL_GetTextureBlendMode(copy->texture, &blend);
        return std::pair{int{alpha}, blend};
    };
    get(255, true);
    const SdlCopyCache::Copy* full = get(255, true);
    ASSERT_NE(full, nullptr);
    // Ten alphas from 16 to 232, each asked for once, so none holds long enough for its own copy.
    // 128 is not among them and starts fresh below.
    for (int alpha = 16; alpha < 248; alpha += 24) {
        const SdlCopyCache::Copy* copy = get(static_cast<Uint8>(alpha), true);
        ASSERT_EQ(copy, full) << alpha;
        EXPECT_EQ(drawnWith(copy), std::pair(alpha, SDL_BLENDMODE_BLEND));
    }
    EXPECT_EQ(cache.Made(), 1u) << "a fade makes no copies";
    const SdlCopyCache::Copy* held = nullptr;
    for (int i = 0; i < SdlCopyCache::kSettled; ++i) held = get(128, true);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, full) << "an alpha held for a while has a copy of its own";
    // The held copy has the alpha in its own pixels. It is drawn at 255 so that the alpha is not
    // applied twice, and blended although the picture is solid.
    EXPECT_EQ(drawnWith(held), std::pair(255, SDL_BLENDMODE_BLEND));
    struct Case {
        Uint8 alpha;
        bool solid;
        std::pair<int, SDL_BlendMode> drawn;
    } cases[] = {{255, true, {255, SDL_BLENDMODE_NONE}},
                 {255, false, {255, SDL_BLENDMODE_BLEND}},
                 {64, false, {64, SDL_BLENDMODE_BLEND}}};
    for (const Case& c : cases) {
        get(c.alpha, c.solid);
        // The call before this one may still return null, which drawnWith cannot take. The second
        // asking has a copy to read.
        EXPECT_EQ(drawnWith(get(c.alpha, c.solid)), c.drawn) << int{c.alpha} << c.solid;
    }
}
