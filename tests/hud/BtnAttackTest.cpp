/*
 * Follows an attack button through its states: ready, ordered after a tap, reloading once the
 * attack starts, then ready again, or blocked while its story flag is missing. Taps put orders in
 * the hero's or the cat's queue. Both fighters sit on an inactive object, so an order stays queued
 * and the test itself calls StartReload in the hero's place.
 */
#include <gtest/gtest.h>

#include "hud/BtnAttack.h"
#include "hud/HudWorld.h"

using hud_test::HudWorld;

TEST(BtnAttack, GoesReadyOrderedReloadingAndReadyAgain) {
    HudWorld w;
    w.Begin();
    BtnAttack* leg = w.hud.btnLeg;
    EXPECT_EQ(leg->Describe(), "ready");
    EXPECT_NE(SceneQuery::Inspect(*leg->gameObject).find(" ready"), std::string::npos)
        << "the QA driver reads the state off the button";

    w.Tap("Btn_Leg");
    EXPECT_EQ(leg->Describe(), "ordered");
    EXPECT_EQ(w.player->QueuedAttacks(), 1u);
    EXPECT_FLOAT_EQ(leg->iconOn->fillAmount, 0);
    w.Seconds(3);
    EXPECT_EQ(leg->Describe(), "ordered") << "empty until the hero starts the kick";

    leg->StartReload();
    double started = w.GameTime();
    EXPECT_EQ(leg->Describe(), "reloading");
    w.Seconds(2.5f);
    // A full reload takes about 5.2 s, so 2.5 s give 0.48, inside the tolerance around one half.
    EXPECT_NEAR(leg->iconOn->fillAmount, 0.5f, 0.05f);
    while (leg->Describe() == "reloading" && w.GameTime() - started < 10) w.Frames(1);
    // The loop above gives up after 10 game seconds, so a reload that never ends fails here
    // instead of hanging the test.
    EXPECT_NEAR(w.GameTime() - started, 5.2, 0.05);
    EXPECT_EQ(leg->Describe(), "ready");
    EXPECT_FLOAT_EQ(leg->iconOn->fillAmount, 1);

    w.Tap("Btn_Leg");
    // The count is 2 because the idle hero never took the first order off the queue.
    EXPECT_EQ(w.player->QueuedAttacks(), 2u) << "ready buttons take orders again";
}

TEST(BtnAttack, DoubleTapQueuesOneAttack) {
    HudWorld w;
    w.UnlockAll();
    w.Begin();
    w.Tap("Btn_Leg");
    w.Tap("Btn_Leg");
    EXPECT_EQ(w.player->QueuedAttacks(), 1u);
    w.Tap("Btn_Paws");
    w.Tap("Btn_Paws");
    EXPECT_EQ(w.player->QueuedAttacks(), 1u) << "cat attacks go to the cat";
    EXPECT_EQ(w.hud.btnPaws->Describe(), "ordered");
}

TEST(BtnAttack, LockedAttacksShowTheLockAndIgnoreTaps) {
    struct Case {
        const char* button;
        int GameManager::*flag;  // null: never locked
    };
    const Case cases[] = {{"Btn_Leg", nullptr},
                          {"Btn_Pistol", &GameManager::isPistol},
                          {"Btn_Paws", &GameManager::isCat},
                          {"Btn_Machinegun", &GameManager::isMachinegun},
                          {"Btn_Grenade", &GameManager::isGrenade},
                          {"Btn_Flame", &GameManager::isFlame}};
    for (const Case& c : cases) {
        for (int unlocked : {0, 1}) {
            HudWorld w;
            w.UnlockAll();
            // Everything else stays unlocked, so only this flag can decide whether the button is
            // blocked.
            if (c.flag) w.gm->*c.flag = unlocked;
            w.Begin();
            auto* button = w.At(c.button)->GetComponent<BtnAttack>();
            bool locked = c.flag && !unlocked;
            EXPECT_EQ(button->Describe(), locked ? "blocked" : "ready") << c.button;
            EXPECT_EQ(button->iconOn->sprite->path == "UI/BtnLock", locked) << c.button;
            w.Tap(c.button);
            // Longer than a whole reload, to show that neither an order nor a lock runs out with
            // time alone.
            w.Seconds(10);
            EXPECT_EQ(button->Describe(), locked ? "blocked" : "ordered") << c.button;
        }
    }
}
