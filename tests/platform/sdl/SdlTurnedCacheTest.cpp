/*
 * Asks the cache for one 40 by 20 piece at many angles and checks the size, the pivot and the
 * reuse of the turned copies. A full circle of whole degrees then shows that the bytes held stay
 * within the budget after every request.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlTurnedCache.h"

using platform::sdl::SdlTurnedCache;

TEST(SdlTurnedCache, KeepsTurnedCopiesByAngleWithinItsBudget) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* piece =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 20);
    {
        // An upright copy of about 41 by 21 pixels takes some 3.4 KB at 4 bytes a pixel, so 64 KB
        // can't hold 360 angles.
        const size_t budget = 64 * 1024;
        SdlTurnedCache cache(renderer, budget);
        SDL_Rect src{0, 0, 40, 20};
        auto get = [&](int degrees) {
            return cache.Get(piece, piece, src, {40, 20}, {20, 10}, degrees, SDL_FLIP_NONE,
                             {255, 255, 255, 255});
        };
        const SdlTurnedCache::Turned* upright = get(0);
        ASSERT_NE(upright, nullptr);
        EXPECT_NEAR(upright->pivot.x, 20, 1);
        const SdlTurnedCache::Turned* quarter = get(90);
        ASSERT_NE(quarter, nullptr);
        EXPECT_NEAR(quarter->width, 21, 1) << "a quarter turn stands the piece up";
        EXPECT_NEAR(quarter->height, 41, 1);
        // Compared before other angles are asked for, while the copy can't have been pushed out.
        EXPECT_EQ(get(90), quarter);
        for (int d = 0; d < 360; ++d) {
            ASSERT_NE(get(d), nullptr);
            EXPECT_LE(cache.Bytes(), budget);
        }
    }
    SDL_DestroyTexture(piece);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
