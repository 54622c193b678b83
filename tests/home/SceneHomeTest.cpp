/*
 * Drives the home scene inside the running engine. A test builds a HomeFixture with a callback
 * that sets the game state, then taps buttons, calls the scene or returns from a battle, and reads
 * back the scene's state string, the labels and sprites, the game state and the store. The state
 * string is the hub: a screen opens only from "normal", closing it leads back there, and "battle"
 * is final. Several tests step a few frames before they check, because labels and saves follow on
 * later frames.
 */
#include "home/SceneHome.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "core/GameStateFields.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "home/HomeFixture.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/PrefStore.h"
#include "platform/SortingGroup.h"
#include "platform/Text.h"

using home_test::HomeFixture;

namespace {

void AtStage(GameManager& gm, int stage) {
    gm.curStage = stage;
}

}  // namespace

// The cases sit on the steps: at stage 3 the upgrade and the safe are usable, and stage 4 adds the
// coffee.
TEST(SceneHome, FeaturesUnlockWithTheStagesBehindThePlayer) {
    struct Case {
        int stage;
        bool upgrade, safe, coffee;  // usable
    };
    for (Case c :
         {Case{0, false, false, false}, Case{3, true, true, false}, Case{4, true, true, true}}) {
        SCOPED_TRACE(c.stage);
        HomeFixture f([&](GameManager& gm) { AtStage(gm, c.stage); });
        const std::pair<const char*, bool> buttons[] = {
            {"BtnUpgrade", c.upgrade}, {"BtnCase", c.safe}, {"BtnCoffee", c.coffee}};
        for (auto [name, usable] : buttons) {
            SCOPED_TRACE(name);
            // Comparing with !usable checks both directions at once: a locked button must show the
            // lock and a usable one must not.
            EXPECT_EQ(f.SpriteOf(name) == "UI/BtnLock", !usable);
            EXPECT_EQ(f.Get<platform::Button>(name).interactable, usable);
            f.Tap(name);
            EXPECT_EQ(f.Home().state == "normal", !usable) << "a locked button opens nothing";
            if (!usable) continue;
            // The screen has to be closed before the next button is tried, because the scene
            // ignores requests made outside "normal". After a close the state is "normal", so the
            // checks that follow it do not match.
            if (f.Home().state == "coffee") f.Home().CloseCCoffee();
            if (f.Home().state == "upgrade") f.Home().CloseUpgrade();
            if (f.Home().state == "case") f.Home().CloseCase();
            f.Frames(1);
            EXPECT_EQ(f.Home().state, "normal");
        }
        EXPECT_EQ(f.Shown("IndicCoffee"), c.coffee);
        EXPECT_EQ(f.Get<platform::Button>("BtnCraft").interactable, true);
    }
}

// With day 7 on entry, a return gives day 8 while isFinal is 0 and leaves 7 once it is 1. The rest
// of the return, the cleared flag and the save, is the same in both cases.
TEST(SceneHome, AReturnFromBattleCountsADayUnlessTheStoryIsOverAndSaves) {
    for (int isFinal : {0, 1}) {
        SCOPED_TRACE(isFinal);
        HomeFixture f([&](GameManager& gm) {
            gm.isFinal = isFinal;
            gm.day = 7;
            gm.green = 321;
        });
        EXPECT_EQ(f.Gm().day, 7) << "coming from the intro counts no day";
        f.ReturnFromBattle();
        EXPECT_EQ(f.Gm().day, isFinal ? 7 : 8);
        // ToBattle raises this flag; the return home has to take it down again once it has been
        // counted.
        EXPECT_FALSE(f.Gm().isFromBattle);
        EXPECT_EQ(f.TextOf("DayText"), "Day " + std::to_string(f.Gm().day));
        EXPECT_EQ(f.TextOf("GreenText"), "321");
        // The save is not written at once, so the store is read only after a second.
        f.Seconds(1);
        EXPECT_EQ(f.engine.prefs->GetInt("day", 0), f.Gm().day) << "saved on the return";
    }
}

TEST(SceneHome, EveryThirdReturnPastTheFourthStageAsksForAnInterstitial) {
    struct Case {
        int stage;
        std::vector<int> askedAfterReturn;  // interstitials asked for so far, return by return
    };
    // At stage 5 the count goes 1, 2, 3, the advert is shown and the count drops to 0, then the
    // same again: asked for on returns 3 and 6. Stage 4 is still below the limit and asks for
    // none.
    for (const Case& c : {Case{5, {0, 0, 1, 1, 1, 2}}, Case{4, {0, 0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.stage);
        HomeFixture f([&](GameManager& gm) { AtStage(gm, c.stage); });
        // The advert lasts 0.1 s and the loop waits 0.5 s, so one is over before the next return
        // begins.
        f.Ads().showSeconds = 0.1f;
        for (size_t i = 0; i < c.askedAfterReturn.size(); ++i) {
            f.ReturnFromBattle();
            EXPECT_EQ(f.Asked("ShowInterstitial"), c.askedAfterReturn[i]) << "return " << i + 1;
            f.Seconds(0.5f);
        }
        EXPECT_EQ(f.Gm().adsCount, 0) << "shown on the sixth, or never counted";
    }
}

// Four returns without a ready advert take the count to 4, past the three that are needed. The
// fifth return must still ask, so the rule is "at least three" and not "exactly three" or "a
// multiple of three". The single request also shows that nothing was asked for while no advert was
// ready.
TEST(SceneHome, AnInterstitialThatIsNotReadyIsAskedForAgainOnTheNextReturn) {
    HomeFixture f([](GameManager& gm) { AtStage(gm, 6); });
    f.Ads().mode = platform::LocalAdService::Mode::NeverReady;
    for (int i = 0; i < 4; ++i) f.ReturnFromBattle();
    EXPECT_EQ(f.Gm().adsCount, 4) << "nothing shown, so the count keeps growing";
    f.Ads().mode = platform::LocalAdService::Mode::Ready;
    f.ReturnFromBattle();
    EXPECT_EQ(f.Asked("ShowInterstitial"), 1);
    EXPECT_EQ(f.Gm().adsCount, 0);
}

TEST(SceneHome, ToBattleLeavesThroughTheMapAndReplaysTheLastStageAfterTheEnd) {
    struct Case {
        int stage, played;
        bool coffee;
    };
    // Stage 20 means that the last stage, 19, is behind the player, so 19 is played again; stage 7
    // stays as it is. With coffee the timer is filled from 5 to 60, without it the 5 is kept.
    for (Case c : {Case{20, 19, false}, Case{7, 7, true}}) {
        SCOPED_TRACE(c.stage);
        HomeFixture f([&](GameManager& gm) {
            AtStage(gm, c.stage);
            gm.curLevel = 3;
            gm.coffeeCurTime = 5;
        });
        f.Gm().isCoffee = c.coffee;
        f.Tap("BtnBattle");
        EXPECT_EQ(f.Home().state, "battle");
        EXPECT_EQ(f.Gm().curStage, c.played);
        EXPECT_EQ(f.Gm().curLevel, 0);
        EXPECT_TRUE(f.Gm().isFromBattle);
        EXPECT_FLOAT_EQ(f.Gm().coffeeCurTime, c.coffee ? 60 : 5);
        // Both ways out of "battle" are tried, a screen request and a direct change of state,
        // while the scene is still on its way to the map.
        f.Home().OpenSettings();
        f.Home().ChangeState("normal");
        EXPECT_EQ(f.Home().state, "battle") << "once the battle is chosen nothing else is";
        EXPECT_TRUE(f.RunUntilScene("Map"));
        EXPECT_TRUE(f.RunUntilScene("Battle"));
    }
}

// The sorting layer goes from Layer_3 to Layer_5 while the crafting screen is open, which puts the
// hero in front of it, and has to come back on closing or he would stay in front of the other
// screens.
TEST(SceneHome, OneScreenAtATimeWithTheHeroInFrontOfTheCraftingScreen) {
    HomeFixture f([](GameManager& gm) { AtStage(gm, 5); });
    auto layer = [&] { return f.Get<platform::SortingGroup>("Player").sortingLayerName; };
    EXPECT_EQ(layer(), "Layer_3");
    f.Tap("BtnCraft");
    EXPECT_EQ(f.Home().state, "craft");
    EXPECT_EQ(layer(), "Layer_5");
    EXPECT_FALSE(f.Shown("HomeButtons"));
    EXPECT_FALSE(f.Get<platform::TouchArea>("CatHome").Enabled());
    // Pointers to the member functions let one loop make all the other requests while "craft" is
    // open; none may change the state.
    for (auto open : {&SceneHome::OpenUpgrade, &SceneHome::OpenCase, &SceneHome::OpenSettings,
                      &SceneHome::OpenCredits, &SceneHome::OpenCoffee, &SceneHome::ToBattle})
        (f.Home().*open)();
    EXPECT_EQ(f.Home().state, "craft") << "every other request is ignored";
    EXPECT_TRUE(f.Shown("ScreenCraft"));
    f.Tap("BtnCraftClose");
    EXPECT_EQ(f.Home().state, "normal");
    EXPECT_EQ(layer(), "Layer_3");
    EXPECT_FALSE(f.Shown("ScreenCraft"));
    EXPECT_TRUE(f.Shown("HomeButtons"));
    EXPECT_TRUE(f.Get<platform::TouchArea>("CatHome").Enabled());
}

// The item number is padded to four digits in the sprite path, so headID 4 gives Head_0004.
TEST(SceneHome, TheHeroIsDressedFromTheGameState) {
    HomeFixture f([](GameManager& gm) {
        gm.headID = 4;
        gm.bodyID = 5;
        gm.weaponID = 6;
    });
    auto& pc = f.Get<PlayerController>("Player");
    // These two are ASSERTs because the line after them reads through both pointers.
    ASSERT_NE(pc.head, nullptr);
    ASSERT_NE(pc.head->sprite, nullptr);
    EXPECT_EQ(pc.head->sprite->path, "Player/Head/Head_0004");
    EXPECT_EQ(pc.body->sprite->path, "Player/Body/Body_0005");
    EXPECT_TRUE(f.Get<platform::Animator>("Player").IsInState("Player_DemoIdle"));
}

TEST(SceneHome, LabelsFollowALanguageSwitchAtOnceAndAnyOtherLanguageReadsEnglish) {
    HomeFixture f;
    // The full path is needed: other buttons on the same canvas also have a child called Label.
    const std::string battle = "HomeCanvas/HomeButtons/BtnBattle/Label";
    EXPECT_EQ(f.TextOf(battle), "TO BATTLE");
    struct Case {
        const char* language;
        const char* battle;
        const char* day;
    };
    // All cases run in one game, so each is a switch away from the one before. Russian comes again
    // at the end to show that the way back from the English fallback works too.
    for (Case c : {Case{"RU", "В БОЙ", "День 1"}, Case{"DE", "TO BATTLE", "Day 1"},
                   Case{"", "TO BATTLE", "Day 1"}, Case{"RU", "В БОЙ", "День 1"}}) {
        SCOPED_TRACE(c.language);
        f.Gm().language = c.language;
        f.Frames(1);
        EXPECT_EQ(f.TextOf(battle), c.battle);
        EXPECT_EQ(f.TextOf("DayText"), c.day);
    }
}

// The dance after a new best item turns the hero round four times; each turn must keep the size
// the home stands him at, during the dance and after it.
TEST(SceneHome, TheHeroKeepsHisSizeThroughTheNewItemDance) {
    // The -1 makes the tap on the first head cell below count as a new item and start the dance.
    HomeFixture f([](GameManager& gm) {
        AtStage(gm, 5);
        gm.headArr[0] = -1;
    });
    auto& figure = f.Get<PlayerAnimator>("Player");
    const platform::Vec3 standing = figure.transform().localScale;
    // If he stood at scale 1, a dance that put the scale back to 1 would go unnoticed, so the test
    // insists on a larger size first.
    ASSERT_GT(standing.y, 1.0f) << "the home hero stands larger than the battle's";
    f.Tap("BtnCraft");
    f.Seconds(0.5f);
    f.Tap("Cell_head_0");
    ASSERT_TRUE(figure.IsDancing());
    int turnedFrames = 0;
    // Checks frame by frame until the dance is over, so the test need not know how long it lasts.
    while (figure.IsDancing() && f.RunUntil([] { return true; }, 1)) {
        const platform::Vec3 now = figure.transform().localScale;
        // A turn is a mirrored x scale: the sign may change but the size may not.
        EXPECT_FLOAT_EQ(std::abs(now.x), standing.x);
        EXPECT_FLOAT_EQ(now.y, standing.y);
        // Adds one for each frame in which he faces the other way. Without such a frame the size
        // checks would prove nothing about the turns.
        turnedFrames += now.x < 0;
    }
    EXPECT_GT(turnedFrames, 0) << "the dance turns him round";
    f.Seconds(1);
    EXPECT_FLOAT_EQ(figure.transform().localScale.x, standing.x);
    EXPECT_FLOAT_EQ(figure.transform().localScale.y, standing.y);
}

// The day and the advert count stop at the int limit on a return home instead of wrapping round.
TEST(SceneHome, TheDayAndTheAdvertCountStopAtTheLimitOnAReturn) {
    // Stage 10 is past the fourth stage, so the return also counts towards the advert, and both
    // counters start at their last value.
    HomeFixture f([](GameManager& gm) {
        gm.curStage = 10;
        gm.day = INT_MAX;
        gm.adsCount = INT_MAX;
    });
    f.ReturnFromBattle();
    EXPECT_EQ(f.Gm().day, INT_MAX);
    // The count may stay at the limit or drop to 0 after an advert; a wrapped one would be
    // negative.
    EXPECT_GE(f.Gm().adsCount, 0);
    EXPECT_EQ(f.Get<platform::Text>("DayText").text, "Day 2147483647");
}

namespace {

// A store whose writes fail while `refuse` holds, as on a full disk.
class RefusingStore : public platform::PrefStore {
public:
    // Can be changed while the engine owns the store, so a test can let the writes through
    // halfway.
    bool refuse = true;

protected:
    // Returning false reports the write as failed; the entries themselves are not looked at.
    bool Persist(const EntryMap&) override { return !refuse; }
};

}  // namespace

// A save that cannot be written shows one line on the home screen until a write gets through.
TEST(SceneHome, AFailedSaveIsShownAtHomeUntilAWriteGetsThrough) {
    HomeFixture f;
    auto owned = std::make_unique<RefusingStore>();
    // The raw pointer is taken before the move, because owned is null afterwards. It stays valid
    // as long as the engine keeps this store.
    RefusingStore* store = owned.get();
    f.engine.prefs = std::move(owned);
    auto warning = [&] { return f.Get<platform::Text>("SaveWarning").text; };
    f.Frames(2);
    // Nothing has been refused yet, so a new store alone must not raise the warning.
    EXPECT_EQ(warning(), "");
    f.ReturnFromBattle();
    // The wait is counted in save steps, not in a fixed number of frames, so it grows with the
    // save if steps are added.
    f.Frames(2 * (GameStateFields::kSaveSteps + 1));
    EXPECT_EQ(warning(), "Progress is not being saved: the save could not be written");
    f.Gm().language = "RU";
    f.Frames(1);
    EXPECT_EQ(warning(), "Прогресс не сохраняется: запись не удалась");
    // The test asks for no new save here: the refused one has to be tried again by itself, and
    // within two frames.
    store->refuse = false;
    f.Frames(2);
    EXPECT_EQ(warning(), "");
}
