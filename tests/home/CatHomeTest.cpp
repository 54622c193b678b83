/*
 * Taps the cat in the home room and follows its sleep flag and clip together. A tap switches both
 * to eating, and the clip's end switches them back.
 */
#include "home/CatHome.h"

#include <gtest/gtest.h>

#include "home/HomeFixture.h"

using home_test::HomeFixture;

TEST(CatHome, NoCatInTheRoomBeforeItJoinsTheStory) {
    HomeFixture f([](GameManager& gm) { gm.isCat = 0; });
    EXPECT_FALSE(f.Shown("CatHome"));
}

TEST(CatHome, ATapWakesItToEatAndTheClipPutsItBackToSleep) {
    HomeFixture f([](GameManager& gm) {
        gm.isCat = 1;
        gm.curStage = 5;
    });
    auto& cat = f.Get<CatHome>("CatHome");
    auto& clip = f.Get<platform::Animator>("CatHome");
    EXPECT_TRUE(cat.isSleep);
    EXPECT_TRUE(clip.IsInState("CatSleep"));
    f.Tap("CatHome");
    EXPECT_FALSE(cat.isSleep);
    EXPECT_TRUE(clip.IsInState("CatEat"));
    // Lets the meal get under way, so the second tap arrives in the middle of it.
    f.Seconds(1);
    f.Tap("CatHome");
    EXPECT_TRUE(clip.IsInState("CatEat")) << "a second tap while it eats does nothing";
    EXPECT_TRUE(f.RunUntil([&] { return cat.isSleep; }, 3));
    EXPECT_TRUE(clip.IsInState("CatSleep"));
}

TEST(CatHome, ATapWhileAScreenIsOpenDoesNothing) {
    HomeFixture f([](GameManager& gm) {
        gm.isCat = 1;
        gm.curStage = 5;
    });
    f.Tap("BtnSettings");
    // Calls the handler directly, so the cat itself must refuse, whatever the open screen does
    // with taps.
    f.Get<CatHome>("CatHome").OnPointerDown();
    f.Frames(1);
    EXPECT_TRUE(f.Get<CatHome>("CatHome").isSleep);
}
