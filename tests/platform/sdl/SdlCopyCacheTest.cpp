#include <gtest/gtest.h>

#include "platform/sdl/SdlCopyCache.h"

using platform::sdl::SdlCopyCache;

namespace {

struct Piece {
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
    EXPECT_NEAR(quarter->width, 21, 1) << "a quarter turn stands the piece up";
    EXPECT_NEAR(quarter->height, 41, 1);
    EXPECT_EQ(get({40, 20}, 90), quarter);
    get({22, 11}, 0);
    const SdlCopyCache::Copy* half = get({22, 11}, 0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 22) << "an unturned copy is exactly the drawn size";
    EXPECT_EQ(half->height, 11);
    EXPECT_NEAR(half->pivot.x, 20, 0.01);
}

TEST(SdlCopyCache, StaysWithinItsBudgetAndItsCount) {
    Piece piece;
    const size_t budget = 64 * 1024;
    SdlCopyCache cache(piece.renderer, budget);
    for (int pass = 0; pass < 2; ++pass)
        for (int d = 0; d < 360; ++d) {
            cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, {40, 20}, {20, 10}, d,
                      SDL_FLIP_NONE, {255, 255, 255, 255});
            EXPECT_LE(cache.Bytes(), budget);
        }
    for (int i = 0; i < 2 * int(SdlCopyCache::kMaxEntries); ++i)
        cache.Get(piece.texture, piece.texture, {0, 0, 40, 20}, {1 + i % 400, 1 + i / 400}, {0, 0},
                  0, SDL_FLIP_NONE, {255, 255, 255, 255});
    EXPECT_LE(cache.Count(), SdlCopyCache::kMaxEntries) << "sizes asked once do not pile up";
}
