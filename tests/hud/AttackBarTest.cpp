/*
 * Checks that the digit keys order the attacks of the bar, that a paused battle ignores them, and
 * that the key badges are hidden on a phone. Keys go in through the engine's input and take effect
 * in the frame that follows; the outcome is read from each button's described state.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/AttackBar.h"
#include "hud/BtnAttack.h"
#include "hud/HudWorld.h"

using hud_test::HudWorld;

TEST(AttackBar, DigitKeysFireTheButtonsInChildOrder) {
    for (int pressed = 0; pressed < 6; ++pressed) {
        HudWorld w;
        w.UnlockAll();
        w.Begin();
        w.Key(std::to_string(pressed + 1));
        // All six buttons are checked, so a key that also fired a neighbour would fail.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.Button(i)->Describe(), i == pressed ? "ordered" : "ready")
                << "key " << pressed + 1 << ", button " << i;
        EXPECT_EQ(w.hud.uiManager->attackBar->btnArr[pressed], w.Button(pressed));
    }
}

TEST(AttackBar, DigitKeysDoNothingWhilePaused) {
    HudWorld w;
    w.UnlockAll();
    w.Begin();
    w.lm->Pause();
    for (const char* key : {"1", "2", "3", "4", "5", "6"}) w.Key(key);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Button(i)->Describe(), "ready") << i;
    EXPECT_EQ(w.player->QueuedAttacks(), 0u);
}

TEST(AttackBar, PhoneHidesTheKeyBadges) {
    for (bool phone : {false, true}) {
        HudWorld w;
        w.gm->isMobile = phone;
        w.Begin();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Button(i)->key->ActiveSelf(), !phone) << i;
        EXPECT_EQ(w.Speed()->key->ActiveSelf(), !phone);
    }
}
