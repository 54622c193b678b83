/*
 * Runs the upgrade screen inside a MenuWorld and checks what its rows show, when a row is locked,
 * and what a press on a buy button does to money and levels. A test usually writes its starting
 * state into gm first and then calls OpenUpgrades, since the rows are drawn from that state. The
 * checks read widgets by name as well as the fields of gm, so they cover both the stored numbers
 * and their display. The last test goes through the home scene instead and follows a purchase into
 * the saved prefs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "home/MenuWorld.h"
#include "home/Upgrade.h"
#include "home/UpgradeField.h"

using menus_test::MenuWorld;

namespace {

// Row widgets are named by part and id: Row(3, "Num") gives "Num_3".
std::string Row(int id, const char* part) {
    return std::string(part) + "_" + std::to_string(id);
}

// The screen as the home scene opens it after a first stage.
void OpenUpgrades(MenuWorld& w) {
    w.gm->curStage = 1;
    // Init comes before Open, and flags, levels and money should be in gm before both. Tests that
    // change them later and look at the rows again call Init or UpdateBtns themselves.
    w.m.upgrade->Init();
    w.m.upgrade->Open();
    w.Frames(1);
}

// The bar shows the level out of 20: level 1 gives 0.05, level 8 gives 0.4 and level 20 gives 1.
float Fill(MenuWorld& w, int id) {
    return w.m.upgrade->fieldsArr[id]->line->fillAmount;
}

}  // namespace

TEST(Upgrade, FreshGameRowsReadTheirValuesAndThePricesOfTheFirstLevel) {
    struct Case {
        int id;
        const char* name;
        const char* value;
        const char* price;
    };
    // The value after the arrow is 1.3 times the one before it with the fraction dropped: 260
    // gives 338, while 9 gives 11.7 and reads 11.
    const Case cases[] = {
        {0, "Hp", "260 -> 338", "150"},
        {1, "Attack", "9 -> 11", "150"},
        {2, "Crit", "5% -> 6%", "105"},
        {3, "Leg Punch", "39 -> 50", "180"},
    };
    MenuWorld w;
    OpenUpgrades(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(w.TextOf(Row(c.id, "Name")), c.name);
        EXPECT_EQ(w.TextOf(Row(c.id, "Num")), c.value);
        EXPECT_EQ(w.TextOf(Row(c.id, "Price")), c.price);
        EXPECT_FALSE(w.m.upgrade->fieldsArr[c.id]->isLock);
        EXPECT_EQ(w.SpriteOf(Row(c.id, "Btn_Buy")), "UI/BtnPlus_1") << "no money yet";
    }
}

TEST(Upgrade, RowsOfAttacksTheStoryHasNotGivenAreLocked) {
    MenuWorld w;
    OpenUpgrades(w);
    // Rows 0 to 3 are open in a fresh game, so the ones that wait for a story flag are 4 to 9.
    for (int id = 4; id <= 9; ++id) {
        SCOPED_TRACE(id);
        UpgradeField* row = w.m.upgrade->fieldsArr[id].Get();
        EXPECT_TRUE(row->isLock);
        EXPECT_EQ(w.TextOf(Row(id, "Name")), "n/a");
        EXPECT_EQ(w.SpriteOf(Row(id, "Icon")), "UI/BtnLock");
        EXPECT_EQ(w.SpriteOf(Row(id, "Btn_Buy")), "UI/BtnPlus_1");
        EXPECT_FALSE(w.Shown(Row(id, "Price")));
        EXPECT_FALSE(w.Shown(Row(id, "Num")));
        EXPECT_FALSE(w.Shown(Row(id, "Line")));
        EXPECT_NE(SceneQuery::Inspect(*row->gameObject).find("lock=true"), std::string::npos);
    }
}

TEST(Upgrade, EachFlagUnlocksItsRows) {
    struct Case {
        // A pointer to member lets one loop set a different flag for each case.
        int GameManager::*flag;
        std::vector<int> rows;
    };
    const Case cases[] = {{&GameManager::isPistol, {4}},
                          {&GameManager::isCat, {5, 6}},
                          {&GameManager::isFlame, {7}},
                          {&GameManager::isMachinegun, {8}},
                          {&GameManager::isGrenade, {9}}};
    for (const Case& c : cases) {
        // A new world for each case keeps the flags of earlier cases from opening further rows.
        MenuWorld w;
        w.gm->*c.flag = 1;
        OpenUpgrades(w);
        for (int id = 4; id <= 9; ++id) {
            // Rows outside the list are checked too, so a flag that opens one row too many also
            // fails.
            bool open = std::find(c.rows.begin(), c.rows.end(), id) != c.rows.end();
            EXPECT_EQ(w.m.upgrade->fieldsArr[id]->isLock, !open) << "row " << id;
        }
    }
}

TEST(Upgrade, GrenadeRowOpensAtLevelEight) {
    MenuWorld w;
    OpenUpgrades(w);
    ASSERT_TRUE(w.m.upgrade->fieldsArr[9]->isLock);
    // The row was drawn as locked, so the flag alone is not enough here: Init runs again to redraw
    // it. The test sets no level itself, yet the row is expected to stand at 8, which gives the 8
    // / 20 = 0.4 fill below.
    w.gm->isGrenade = 1;
    w.m.upgrade->Init();
    w.Frames(1);
    EXPECT_EQ(w.TextOf("Name_9"), "Fireballs");
    EXPECT_EQ(w.TextOf("Num_9"), "520 -> 676");
    EXPECT_EQ(w.TextOf("Price_9"), "5743");
    EXPECT_EQ(w.SpriteOf("Icon_9"), "UI/Hud/Attack_Grenade");
    EXPECT_TRUE(w.Shown("Price_9"));
    EXPECT_FLOAT_EQ(Fill(w, 9), 0.4f);
    EXPECT_NE(
        SceneQuery::Inspect(*w.At("UpgradeField_9")).find("id=9 level=8 price=5743 lock=false"),
        std::string::npos);
}

TEST(Upgrade, BuyingTakesThePriceRaisesTheLevelAndShowsTheNextPrice) {
    MenuWorld w;
    // Exactly the first price of row 0: enough to light the button, and 150 - 150 = 0 puts it out
    // again after the purchase.
    w.gm->green = 150;
    OpenUpgrades(w);
    EXPECT_EQ(w.SpriteOf("Btn_Buy_0"), "UI/BtnPlus_2");
    // Silence the channels before the press, so that the sound found afterwards belongs to the
    // purchase.
    w.QuietChannels();
    w.Tap("Btn_Buy_0");
    EXPECT_TRUE(w.Played(39));
    EXPECT_EQ(w.gm->green, 0);
    EXPECT_EQ(w.gm->upgrade[0], 1);
    EXPECT_EQ(w.TextOf("Price_0"), "225");
    EXPECT_EQ(w.TextOf("Num_0"), "338 -> 439");
    EXPECT_FLOAT_EQ(Fill(w, 0), 0.05f);
    EXPECT_EQ(w.SpriteOf("Btn_Buy_0"), "UI/BtnPlus_1") << "nothing left to pay with";
}

TEST(Upgrade, RefusalsClickAndChangeNothing) {
    struct Case {
        const char* what;
        int id;
        int level;
        int green;
    };
    // One case for each reason to refuse. 149 is one short of the 150 that row 0 costs, while the
    // other two have far more money than needed, so only the lock or the top level can stop them.
    const Case cases[] = {
        {"too little money", 0, 0, 149},
        {"a locked row", 9, 8, 100000},
        {"a row at its top", 1, 20, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuWorld w;
        w.gm->green = c.green;
        w.gm->upgrade[c.id] = c.level;
        OpenUpgrades(w);
        w.QuietChannels();
        // Calls the row directly instead of tapping, because a row at its top no longer shows its
        // buy button. The refusal has to come from TouchBtn itself.
        w.m.upgrade->fieldsArr[c.id]->TouchBtn();
        w.Frames(1);
        // Slot 40 is the refusal sound and slot 39 the purchase sound, so both are checked to tell
        // the two outcomes apart.
        EXPECT_TRUE(w.Played(40));
        EXPECT_FALSE(w.Played(39));
        EXPECT_EQ(w.gm->green, c.green);
        EXPECT_EQ(w.gm->upgrade[c.id], c.level);
    }
}

TEST(Upgrade, RowAtTwentyReadsMaxWithoutBuyButtonOrPrice) {
    MenuWorld w;
    // With this much money, the unlit button sprite below can only come from the level, not from
    // the price.
    w.gm->green = 1000000;
    w.gm->upgrade[1] = 20;
    OpenUpgrades(w);
    EXPECT_EQ(w.TextOf("Num_1"), "MAX");
    EXPECT_FALSE(w.Shown("Btn_Buy_1"));
    EXPECT_FALSE(w.Shown("Price_1"));
    EXPECT_EQ(w.SpriteOf("Btn_Buy_1"), "UI/BtnPlus_1");
    EXPECT_FLOAT_EQ(Fill(w, 1), 1.0f);
}

TEST(Upgrade, LastLevelBoughtTurnsTheRowToMax) {
    MenuWorld w;
    w.gm->upgrade[2] = 19;
    // The price is looked up by the current level, so GetPrice(2, 19) pays for the step from 19 to
    // 20 and leaves exactly 0.
    w.gm->green = GameManager::GetPrice(2, 19);
    OpenUpgrades(w);
    w.Tap("Btn_Buy_2");
    EXPECT_EQ(w.gm->upgrade[2], 20);
    EXPECT_EQ(w.gm->green, 0);
    EXPECT_EQ(w.TextOf("Num_2"), "MAX");
    EXPECT_FALSE(w.Shown("Btn_Buy_2"));
}

// The level can move after the row was last drawn (the driver, a second screen); the press pays
// what the level costs now, or is refused, and money never goes below zero.
TEST(Upgrade, PressPaysTheCurrentPriceNotTheOneLastShown) {
    MenuWorld w;
    // 200 covers the 150 on the label but not the 505 that level 3 costs, so a press that trusted
    // the label would go through and fail the test.
    w.gm->green = 200;
    OpenUpgrades(w);
    ASSERT_EQ(w.TextOf("Price_0"), "150");
    w.gm->upgrade[0] = 3;  // costs 505 now
    w.m.upgrade->fieldsArr[0]->TouchBtn();
    EXPECT_EQ(w.gm->green, 200);
    EXPECT_EQ(w.gm->upgrade[0], 3);
    w.gm->green = 600;
    w.m.upgrade->fieldsArr[0]->TouchBtn();
    EXPECT_EQ(w.gm->green, 600 - 505);
    EXPECT_EQ(w.gm->upgrade[0], 4);
}

TEST(Upgrade, MarkerLightsWhileAnUnlockedRowCanBeBought) {
    MenuWorld w;
    platform::GameObject* marker = w.At("IndicUpgrade");
    ASSERT_EQ(w.m.upgrade->indic.Get(), marker);
    // The cheapest first level is the crit row's 105, so one less leaves nothing to buy.
    w.gm->green = 104;  // below every price
    w.gm->isGrenade = 0;
    OpenUpgrades(w);
    EXPECT_FALSE(marker->ActiveSelf());
    w.gm->green = 105;  // the crit row's first level
    // Money was written straight into gm, so the rows and the marker need this call to take
    // notice. A purchase does the refresh by itself, as the last check shows.
    w.m.upgrade->UpdateBtns();
    EXPECT_TRUE(marker->ActiveSelf());
    w.Tap("Btn_Buy_2");
    EXPECT_EQ(w.gm->green, 0);
    EXPECT_FALSE(marker->ActiveSelf()) << "the purchase refreshed the rows";
}

TEST(Upgrade, OpenPopsThePanelFromSmallToItsFullSize) {
    MenuWorld w;
    OpenUpgrades(w);
    platform::GameObject* panel = w.m.upgrade->field.Get();
    // One frame after opening, the panel is still growing. It settles at a scale of 1.2, not 1,
    // within 0.3 seconds.
    EXPECT_LT(panel->transform.localScale.x, 1.0f);
    w.Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->transform.localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(panel->transform.localScale.y, 1.2f);
    EXPECT_TRUE(w.Shown("Upgrade"));
}

TEST(Upgrade, NamesFollowTheLanguageAndLockedRowsKeepNa) {
    struct Case {
        const char* language;
        const char* hp;
        const char* fireballs;
        const char* locked;
    };
    // A language the game has no words for leaves the names the screen was built with.
    const Case cases[] = {{"RU", "Жизнь", "Огненые шары", "н/д"},
                          {"EN", "Hp", "Fireballs", "n/a"},
                          {"DE", "Hp", "Fireballs", "n/a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        MenuWorld w;
        w.gm->language = c.language;
        // Opens row 9 so that its real name shows, while row 4 has no flag and keeps the locked
        // text in the same language.
        w.gm->isGrenade = 1;
        OpenUpgrades(w);
        EXPECT_EQ(w.TextOf("Name_0"), c.hp);
        EXPECT_EQ(w.TextOf("Name_9"), c.fireballs);
        EXPECT_EQ(w.TextOf("Name_4"), c.locked);
    }
}

// The whole way through the home scene: its start readies the rows, the button opens the screen,
// a purchase shows on the money label, and closing saves it.
TEST(Upgrade, PurchaseFromTheHomeSceneShowsOnTheMoneyLabelAndIsSavedOnClose) {
    // The state is handed in as a callback so that it is there when the home scene starts: the
    // marker is expected to be lit before the test opens anything.
    MenuWorld w({}, [](GameManager& gm) {
        gm.curStage = 1;
        gm.green = 400;
    });
    EXPECT_TRUE(w.Shown("IndicUpgrade"));
    w.Tap("BtnUpgrade");
    EXPECT_EQ(w.home->state, "upgrade");
    EXPECT_TRUE(w.Shown("Upgrade"));
    EXPECT_TRUE(w.Shown("UpgradeMoney")) << "the money stays in sight over the screen";
    EXPECT_EQ(w.TextOf("UpgradeMoney"), "400");
    EXPECT_EQ(w.TextOf("Price_0"), "150");
    w.Tap("Btn_Buy_0");
    EXPECT_EQ(w.gm->green, 250);
    EXPECT_EQ(w.TextOf("GreenText"), "250");
    EXPECT_EQ(w.TextOf("UpgradeMoney"), "250");
    w.Tap("Btn_UpgradeClose");
    EXPECT_EQ(w.home->state, "normal");
    EXPECT_FALSE(w.Shown("Upgrade"));
    w.Frames(15);
    // The default of -1 cannot be mistaken for a saved value, so a key that was never written
    // fails the check.
    EXPECT_EQ(w.engine.prefs->GetInt("green", -1), 250);
    EXPECT_EQ(w.engine.prefs->GetInt("upgrade0", -1), 1);
}
