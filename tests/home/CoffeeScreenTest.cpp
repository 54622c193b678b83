/*
 * Checks the ways to a cup of coffee at home: free from an owned machine, earned by watching an
 * advert, or refused when the advert does not pay. Each test starts from a home scene made by the
 * fixture, taps buttons by name and compares the home state, the visible objects and the game
 * state's isCoffee. A successful cup returns home to "normal", while a failed advert leaves it in
 * "coffee" so the player can try again.
 */
#include "home/CoffeeScreen.h"

#include <gtest/gtest.h>

#include "home/HomeFixture.h"
#include "platform/Animator.h"

using home_test::HomeFixture;
using Mode = platform::LocalAdService::Mode;

namespace {

// The stage and machine are set in the callback, which runs before the home scene loads, so the
// scene is built with them. Adverts last one second here: waiting 0.5 s lands in the middle of one
// and 1.5 s is past its end.
struct CoffeeFixture : HomeFixture {
    explicit CoffeeFixture(int machine = 0)
        : HomeFixture([machine](GameManager& gm) {
              gm.curStage = 4;
              gm.isCoffeeMachine = machine;
          }) {
        Ads().showSeconds = 1;
    }
    bool HeroDrinks() { return Get<platform::Animator>("Player").IsInState("Player_Coffee"); }
};

}  // namespace

TEST(CoffeeScreen, WithTheMachineTheCupIsDrunkAtOnceAndTheScreenNeverShows) {
    CoffeeFixture f(1);
    EXPECT_TRUE(f.Shown("CoffeeMachine"));
    f.Tap("BtnCoffee");
    EXPECT_FALSE(f.Shown("CoffeeScreen"));
    EXPECT_EQ(f.Home().state, "normal");
    EXPECT_TRUE(f.Gm().isCoffee);
    EXPECT_TRUE(f.HeroDrinks());
    EXPECT_FALSE(f.Shown("IndicCoffee"));
    // The count compares whole strings, so this text has to match the logged request exactly for a
    // zero to mean that no advert was asked for.
    EXPECT_EQ(f.Asked("ShowRewardedVideo Cofe"), 0);
}

TEST(CoffeeScreen, WithoutTheMachineAWatchedAdvertGivesOneCupAVisit) {
    CoffeeFixture f;
    EXPECT_FALSE(f.Shown("CoffeeMachine"));
    f.Tap("BtnCoffee");
    EXPECT_EQ(f.Home().state, "coffee");
    EXPECT_TRUE(f.Shown("CoffeeScreen"));
    EXPECT_TRUE(f.Shown("AdIcon"));
    EXPECT_TRUE(f.Shown("PriceText"));
    EXPECT_FALSE(f.Shown("OwnedText"));
    f.Tap("BtnAd");
    EXPECT_TRUE(f.Shown("AdCard")) << "the desktop advert is a card of our own";
    f.Seconds(0.5f);
    EXPECT_FALSE(f.Gm().isCoffee) << "not before the video's end";
    EXPECT_TRUE(f.RunUntil([&] { return !f.Shown("AdCard"); }, 2));
    f.Frames(1);
    EXPECT_TRUE(f.Gm().isCoffee);
    EXPECT_EQ(f.Home().state, "normal");
    EXPECT_FALSE(f.Shown("CoffeeScreen"));
    EXPECT_TRUE(f.HeroDrinks());
    EXPECT_EQ(f.Gm().adsCount, 0);
    // The screen opens again in the same visit, but the advert button itself is switched off.
    f.Tap("BtnCoffee");
    EXPECT_FALSE(f.Find("BtnAd")->ActiveSelf()) << "one earned cup a visit";
}

// A video watched to the end counts as an advert seen (the interstitials' count starts again) even
// when its reward is forfeited; one closed early does not.
TEST(CoffeeScreen, AVideoThatDoesNotPayGivesNoCup) {
    struct Case {
        const char* what;
        std::function<void(CoffeeFixture&)> during;  // while the video plays
        Mode mode;
        int adsCountAfter;
    };
    const Case cases[] = {
        {"closed early by the player",
         [](CoffeeFixture& f) { f.Tap("AdsManager/AdCanvas/AdCard/Close"); }, Mode::Ready, 3},
        {"closed early by the provider", [](CoffeeFixture&) {}, Mode::ClosedEarly, 3},
        {"its screen closed and opened again meanwhile",
         [](CoffeeFixture& f) {
             f.Home().CloseCCoffee();
             f.Home().OpenCoffee();
         },
         Mode::Ready, 0},
        {"a \"Case\" video while the coffee screen is open", [](CoffeeFixture&) {}, Mode::Ready, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoffeeFixture f;
        // Starts above zero so that a count begun again, 0, can be told from one left alone, 3.
        f.Gm().adsCount = 3;
        f.Ads().mode = c.mode;
        f.Tap("BtnCoffee");
        // The description picks the action: a text containing "Case" requests that placement
        // directly instead of pressing the button. Renaming a case can therefore change what it
        // tests.
        if (std::string(c.what).find("Case") != std::string::npos)
            AdsManager::instance->Show_Reward("Case");
        else
            f.Tap("BtnAd");
        // Gives the video time to start, so that the case's action happens while it is playing.
        f.Frames(2);
        c.during(f);
        f.Seconds(1.5f);
        EXPECT_FALSE(f.Shown("AdCard"));
        EXPECT_FALSE(f.Gm().isCoffee);
        EXPECT_EQ(f.Home().state, "coffee");
        EXPECT_TRUE(f.Shown("BtnAd")) << "the button stays for another try";
        EXPECT_EQ(f.Gm().adsCount, c.adsCountAfter);
    }
}

TEST(CoffeeScreen, NoVideoReadyLeavesTheScreenOpenAndThePlacementAsItWas) {
    CoffeeFixture f;
    f.Ads().mode = Mode::NeverReady;
    // A placement from earlier, which must survive because no video began to replace it.
    AdsManager::instance->curentPlacementName = "Case";
    f.Tap("BtnCoffee");
    f.Tap("BtnAd");
    f.Seconds(1.5f);
    EXPECT_EQ(AdsManager::instance->curentPlacementName, "Case");
    EXPECT_EQ(f.Home().state, "coffee");
    EXPECT_FALSE(f.Shown("AdCard"));
}

TEST(CoffeeScreen, BuyingTheMachineKeepsItInTheRoom) {
    CoffeeFixture f;
    f.Tap("BtnCoffee");
    f.Tap("BtnBuy");
    EXPECT_EQ(f.Gm().isCoffeeMachine, 1);
    EXPECT_TRUE(f.Shown("CoffeeMachine"));
    EXPECT_FALSE(f.Shown("CoffeeScreen"));
    EXPECT_EQ(f.Home().state, "normal");
    // With the machine bought, the same button now gives the cup without opening the screen.
    f.Tap("BtnCoffee");
    EXPECT_TRUE(f.Gm().isCoffee) << "from now on the cup is free";
}

TEST(CoffeeScreen, TheCloseButtonLeavesWithoutACup) {
    CoffeeFixture f;
    f.Tap("BtnCoffee");
    f.Tap("HomeCanvas/CoffeeScreen/Panel/BtnClose");
    EXPECT_EQ(f.Home().state, "normal");
    EXPECT_FALSE(f.Shown("CoffeeScreen"));
    EXPECT_FALSE(f.Gm().isCoffee);
}
