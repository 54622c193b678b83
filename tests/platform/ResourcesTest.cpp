/*
 * Checks how sprites are looked up, cached and reported when missing. Without a loader a path
 * yields a plain sprite of one by one unit; with one, the loader decides, and a null result is
 * logged once per path. The loader, the cache and the log are reached through static calls, so the
 * fixture resets the loader and clears the log around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {
namespace {

// Stands in for the window's file loader: nothing under "missing/", real sizes elsewhere.
class FileLikeLoader : public SpriteLoader {
public:
    std::unique_ptr<Sprite> Load(const std::string& path) override {
        if (path.starts_with("missing/")) return nullptr;
        auto sprite = std::make_unique<Sprite>();
        sprite->pixelSize = {256, 128};
        sprite->pixelsPerUnit = 64;
        return sprite;
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        // Puts the headless behaviour back for the next test. Loaded sprites outlast a change of
        // loader, which is why no two tests here share a path.
        Resources::SetSpriteLoader(nullptr);
        Log::SetEcho(true);
    }

    // Counts lines that contain the path anywhere, so the wording around it is free.
    static long LinesNaming(const std::string& path) {
        const auto& lines = Log::Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(path) != std::string::npos;
        });
    }
};

TEST_F(ResourcesTest, HeadlessSpriteIsItsPathAndIsCached) {
    Sprite* hero = Resources::LoadSprite("Sprites/Hero/idle");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->path, "Sprites/Hero/idle");
    EXPECT_EQ(hero->WorldSize(), (Vec2{1, 1}));
    EXPECT_EQ(Resources::LoadSprite("Sprites/Hero/idle"), hero);
    EXPECT_NE(Resources::LoadSprite("Sprites/Hero/run"), hero);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, MissingSpriteIsNullAndLoggedOncePerPath) {
    Resources::SetSpriteLoader(std::make_unique<FileLikeLoader>());
    EXPECT_EQ(Resources::LoadSprite("missing/coin"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("missing/coin"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("missing/gem"), nullptr);
    // Three failed loads but two paths, so two lines.
    EXPECT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(LinesNaming("missing/coin"), 1);
    EXPECT_EQ(LinesNaming("missing/gem"), 1);
}

TEST_F(ResourcesTest, LoadedSpriteKeepsTheLoadersSizesAndTheRequestedPath) {
    Resources::SetSpriteLoader(std::make_unique<FileLikeLoader>());
    Sprite* banner = Resources::LoadSprite("ui/banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->path, "ui/banner");
    // 256 by 128 pixels at 64 pixels per unit make 4 by 2 units.
    EXPECT_EQ(banner->WorldSize(), (Vec2{4, 2}));
}

TEST_F(ResourcesTest, ChangingTheLoaderKeepsLoadedSpritesAndRetriesMissingOnes) {
    Sprite* kept = Resources::LoadSprite("ui/kept");
    Resources::SetSpriteLoader(std::make_unique<FileLikeLoader>());
    EXPECT_EQ(Resources::LoadSprite("ui/kept"), kept);
    EXPECT_EQ(Resources::LoadSprite("missing/later"), nullptr);
    // Setting a loader forgets the failed paths but not the loaded sprites. With none set, even a
    // path under "missing/" gives a sprite.
    Resources::SetSpriteLoader(nullptr);
    Sprite* found = Resources::LoadSprite("missing/later");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->path, "missing/later");
}

}  // namespace
}  // namespace platform
