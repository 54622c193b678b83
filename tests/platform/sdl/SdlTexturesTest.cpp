/*
 * Runs the texture cache on a software renderer that draws into a 16x16 memory surface, so no
 * window is needed. Sprites go in through Of, and the tests look at the texture, byte count or
 * opacity that comes back. The cache lives in an inner scope because destroying an SDL renderer
 * also destroys its textures, so the cache has to go first.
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
        const size_t one = 32 * 16 * 4;
        platform::sdl::SdlTextures textures(renderer, 3 * one);
        platform::Sprite placeholder;  // the headless kind: no pixels behind it
        EXPECT_EQ(textures.Of(&placeholder), nullptr);
        for (auto& s : sprites) {
            ASSERT_NE(textures.Of(s.get()), nullptr);
            // Asking for the first picture again each round keeps it the most recent. With room
            // for three, the indices stand in the order 1, 2, 0 when picture 3 arrives, so picture
            // 1 goes.
            EXPECT_NE(textures.Of(sprites.front().get()), nullptr) << "kept while in use";
            EXPECT_LE(textures.Bytes(), 3 * one);
        }
        EXPECT_NE(textures.Of(sprites[1].get()), nullptr) << "let go, then decoded again";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A false from Opaque has two meanings: the picture has a clear pixel, or it has not been decoded
// yet.
TEST(SdlTextures, KnowWhichPicturesAreSolidThrough) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    auto solid = StripeSprite({{200, 10, 10}, {10, 10, 200}});
    auto dir = ScratchPath("sprite-test");
    platform::sdl::RgbaImage holed{4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)};
    // Pixel 5 of a picture four wide is x 1, y 1, and byte 3 of its four is alpha: index 23.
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

TEST(SdlTextures, KeepPicturesAtTheSizeTheyAreDrawn) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    auto stripes = StripeSprite({{200, 10, 10}, {10, 10, 200}}, 16);  // 32x16
    {
        platform::sdl::SdlTextures textures(renderer);
        auto sizeOf = [&](float scale) {
            textures.DrawnAt(scale);
            // Starts at zero, so a failed query shows up as a wrong size.
            SDL_Point size{};
            SDL_QueryTexture(textures.Of(stripes.get()), nullptr, nullptr, &size.x, &size.y);
            return size;
        };
        // Scales above 1 keep the source size: 2.0 gives 32x16, not 64x32. Going from 0.5 to 2.0
        // also proves that a reduced picture can return to full size.
        struct Case {
            float scale;
            SDL_Point size;
        } cases[] = {{1, {32, 16}}, {0.5f, {16, 8}}, {2.0f, {32, 16}}, {0.25f, {8, 4}}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.scale);
            SDL_Point size = sizeOf(c.scale);
            EXPECT_EQ(size.x, c.size.x);
            EXPECT_EQ(size.y, c.size.y);
            EXPECT_EQ(textures.Bytes(), size_t(size.x) * size.y * 4) << "the full size let go";
        }
        // The halves keep their colours, edges aside.
        sizeOf(0.5f);
        SDL_Texture* half = textures.Of(stripes.get());
        SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        // SDL reads pixels from the current render target, so the texture is made the target for
        // the read and the default is restored afterwards.
        SDL_SetRenderTarget(renderer, half);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels,
                             read->pitch);
        SDL_SetRenderTarget(renderer, nullptr);
        // Row 4 of a surface 16 pixels wide. The stripes meet at x 8, so 2 and 13 lie well clear
        // of the blended edge.
        auto at = [&](int x) { return static_cast<uint32_t*>(read->pixels)[4 * 16 + x]; };
        EXPECT_EQ(at(2), 0xFFC80A0Au);
        EXPECT_EQ(at(13), 0xFF0A0AC8u);
        SDL_FreeSurface(read);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
