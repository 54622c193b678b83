/*
 * Runs the text cache on a software renderer that draws into a surface in memory. Labels are
 * compared by pointer: the same address means the cache handed back an entry it held, a different
 * one means it made another label. The tests cover what tells labels apart (text, pixel size,
 * outline), wrapping, and dropping old labels once a count or byte budget is reached.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlTextCache.h"

using platform::sdl::SdlTextCache;

namespace {

struct SoftwareTarget {
    // Members are initialised in declaration order, so the surface must stay above the renderer
    // that is built on it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

SdlTextCache::Style Size(int px) {
    SdlTextCache::Style style;
    style.pixelSize = px;
    style.wrapWidth = 2000;
    return style;
}

}  // namespace

TEST(SdlTextCache, RendersUtf8IncludingCyrillicAndReusesLabels) {
    SoftwareTarget target;
    SdlTextCache cache(target.renderer);
    const SdlTextCache::Label* latin = cache.Get("Brawl", Size(40));
    const SdlTextCache::Label* cyrillic = cache.Get("Драка начинается", Size(40));
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(cyrillic, nullptr);
    EXPECT_GT(cyrillic->width, latin->width * 2) << "every Cyrillic glyph has a width";
    EXPECT_EQ(cache.Get("Brawl", Size(40)), latin) << "same text and style: the same label";
    EXPECT_NE(cache.Get("Brawl", Size(41)), latin);
    // "Brawl" at 40, the Cyrillic text at 40 and "Brawl" at 41 make three; the repeated request
    // added none.
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Get("", Size(40)), nullptr);
}

TEST(SdlTextCache, WrapsToTheWidthGiven) {
    SoftwareTarget target;
    SdlTextCache cache(target.renderer);
    SdlTextCache::Style narrow = Size(30);
    narrow.wrapWidth = 200;
    const SdlTextCache::Label* label = cache.Get("one two three four five six seven", narrow);
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->width, 200);
    EXPECT_GT(label->height, 60) << "several lines";
}

TEST(SdlTextCache, DropsTheLeastRecentlyUsedPastItsCountAndByteBudgets) {
    SoftwareTarget target;
    struct Case {
        // The first case runs into the count of 8. In the second, 201 labels can't reach 1000, so
        // the 60000 bytes are the limit that bites.
        size_t maxLabels, maxBytes;
    } cases[] = {{8, 64u << 20}, {1000, 60000}};
    for (const Case& c : cases) {
        SdlTextCache cache(target.renderer, c.maxLabels, c.maxBytes);
        const SdlTextCache::Label* kept = cache.Get("kept", Size(20));
        for (int i = 0; i < 200; ++i) {
            cache.Get("label " + std::to_string(i), Size(20));
            EXPECT_EQ(cache.Get("kept", Size(20)), kept) << "in use every frame, so never dropped";
            EXPECT_LE(cache.Count(), c.maxLabels);
            EXPECT_LE(cache.Bytes(), c.maxBytes);
        }
        EXPECT_GT(cache.Count(), 1u);
    }
}

TEST(SdlTextCache, AnOutlinedLabelIsItsOwnLabelWithTheRingAroundIt) {
    SoftwareTarget target;
    SdlTextCache cache(target.renderer);
    SdlTextCache::Style outlined = Size(42);
    outlined.outline = {0, 0, 0, 255};
    const SdlTextCache::Label* plain = cache.Get("16", Size(42));
    const SdlTextCache::Label* ringed = cache.Get("16", outlined);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(ringed, nullptr);
    EXPECT_NE(plain, ringed);
    EXPECT_EQ(plain->inset, 0);
    EXPECT_EQ(ringed->inset, 3) << "a fourteenth of 42 pixels";
    // Three pixels of ring on both sides: 2 * 3 = 6.
    EXPECT_EQ(ringed->width, plain->width + 6);
    EXPECT_EQ(ringed->height, plain->height + 6);
    outlined.outline.a = 128;
    EXPECT_NE(cache.Get("16", outlined), ringed) << "the ring's alpha is made into the label";
}
