/*
 * Checks that sprites become textures when first asked for, that the textures held stay inside a
 * byte budget, and that the cache can tell a picture without clear pixels from one with them. Both
 * tests use a software renderer on a small surface. The cache lives in an inner scope, so it is
 * gone before its renderer is destroyed, and the surface is freed last.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlPixels.h"
#include "platform/sdl/SdlTextures.h"

using namespace testing_support;

TEST(SdlTextures, DecodeOnFirstDrawAndLetTheLeastRecentGoPastTheBudget) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
    for (int i = 0; i < 6; ++i) sprites.push_back(StripeSprite({{i, 0, 0}, {0, 0, i}}, 16));
    {
        // A 32 by 16 picture at 4 bytes a pixel is 2048 bytes. The budget of three is 6144, while
        // all six sprites would need 12288.
        const size_t one = 32 * 16 * 4;
        platform::sdl::SdlTextures textures(renderer, 3 * one);
        platform::Sprite placeholder;  // the headless kind: no pixels behind it
        EXPECT_EQ(textures.Of(&placeholder), nullptr);
        for (auto& s : sprites) {
            ASSERT_NE(textures.Of(s.get()), nullptr);
            // Asking for the first sprite on every round keeps it recent, so sprites[1] is the
            // oldest when the fourth picture needs room.
            EXPECT_NE(textures.Of(sprites.front().get()), nullptr) << "kept while in use";
            EXPECT_LE(textures.Bytes(), 3 * one);
        }
        EXPECT_NE(textures.Of(sprites[1].get()), nullptr) << "let go, then decoded again";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(SdlTextures, KnowWhichPicturesAreSolidThrough) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    auto solid = StripeSprite({{200, 10, 10}, {10, 10, 200}});
    auto dir = ScratchPath("sprite-test");
    platform::sdl::RgbaImage holed{4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)};
    // The alpha byte of pixel 5, which is column 1 of row 1: 4 * 5 + 3 = 23.
    holed.pixels[4 * 5 + 3] = 0;  // one clear pixel
    ASSERT_TRUE(platform::sdl::PngFile::Write((dir / "holed.png").string(), holed));
    auto seeThrough = platform::sdl::SdlSpriteLoader(dir).Load("holed");
    {
        platform::sdl::SdlTextures textures(renderer);
        EXPECT_FALSE(textures.Opaque(solid.get())) << "not decoded yet";
        ASSERT_NE(textures.Of(solid.get()), nullptr);
        ASSERT_NE(textures.Of(seeThrough.get()), nullptr);
        EXPECT_TRUE(textures.Opaque(solid.get()));
        EXPECT_FALSE(textures.Opaque(seeThrough.get()));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
