/*
 * Plays the home's coffee advert through the fixture's ads service, checking that one bridge
 * serves the whole run and that the reward comes only through the service's own later call, while
 * the home is still there.
 */
#include "core/AdsManager.h"
#include "core/SceneFlow.h"

#include <gtest/gtest.h>

#include "home/HomeFixture.h"

using home_test::HomeFixture;

TEST(AdsManager, OneBridgeForTheWholeRunInitialisedOnceWithTheKey) {
    HomeFixture f;
    AdsManager* first = AdsManager::instance;
    ASSERT_NE(first, nullptr);
    f.EnterHome();
    SceneFlow::instance->TransitionToScene("Loader", 0.2f, false);
    EXPECT_TRUE(f.RunUntilScene("Loader"));
    f.Frames(3);
    EXPECT_EQ(AdsManager::instance, first) << "the loader's second bridge destroys itself";
    EXPECT_EQ(f.Asked("Init local-test-key"), 1);
}

TEST(AdsManager, AVideoThatEndsAfterTheHomeSceneIsLeftPaysNothing) {
    HomeFixture f([](GameManager& gm) { gm.curStage = 4; });
    // The video outlasts the 0.2 s asked for the scene change, so it ends with the home already
    // left.
    f.Ads().showSeconds = 1;
    f.Tap("BtnCoffee");
    f.Tap("BtnAd");
    SceneFlow::instance->TransitionToScene("Stage_1", 0.2f, false);
    f.Seconds(2);
    EXPECT_FALSE(f.Gm().isCoffee);
}

TEST(AdsManager, TheRewardReachesTheGameWithTheServicesPumpNotInsideTheShow) {
    HomeFixture f([](GameManager& gm) { gm.curStage = 4; });
    f.Ads().showSeconds = 0.05f;
    f.Tap("BtnCoffee");
    f.Tap("BtnAd");
    EXPECT_FALSE(f.Gm().isCoffee) << "asking for the video pays nothing by itself";
    f.Frames(5);
    EXPECT_TRUE(f.Gm().isCoffee);
}
