/*
 * Checks that the speed button and the space key switch between time scales 1 and 1.8, and that
 * neither has an effect while the battle is paused or after the level is won. The button's icon is
 * shown only at normal speed.
 */
#include <gtest/gtest.h>

#include "hud/HudWorld.h"
#include "hud/SpeedBtn.h"

using hud_test::HudWorld;

TEST(SpeedBtn, TapAndSpaceToggleTheFastSpeed) {
    HudWorld w;
    w.Begin();
    SpeedBtn* speed = w.Speed();
    w.Tap("Btn_Speed");
    EXPECT_FLOAT_EQ(w.TimeScale(), 1.8f);
    EXPECT_TRUE(speed->isSpeed);
    EXPECT_FALSE(speed->Icon->ActiveSelf());
    w.Key("space");
    EXPECT_FLOAT_EQ(w.TimeScale(), 1);
    EXPECT_FALSE(speed->isSpeed);
    EXPECT_TRUE(speed->Icon->ActiveSelf());
    w.Key("space");
    EXPECT_FLOAT_EQ(w.TimeScale(), 1.8f);
    double before = w.GameTime();
    w.Seconds(1);
    // One frame at 60 a second is 1.8 / 60 = 0.03 s of game time, so the tolerance allows for
    // about one frame.
    EXPECT_NEAR(w.GameTime() - before, 1.8, 0.04) << "game time runs 1.8 times as fast";
}

TEST(SpeedBtn, NothingWhilePausedOrOnceTheLevelIsWon) {
    enum class Ask { Tap, Space, Press };
    for (Ask ask : {Ask::Tap, Ask::Space, Ask::Press}) {
        HudWorld w;
        w.Begin();
        auto poke = [&] {
            if (ask == Ask::Tap) w.Tap("Btn_Speed");
            if (ask == Ask::Space) w.Key("space");
            if (ask == Ask::Press) w.Press("Btn_Speed");
        };
        if (ask != Ask::Tap) {  // the dialog covers the button; a queued tap would go around it
            w.lm->Pause();
            poke();
            EXPECT_FLOAT_EQ(w.TimeScale(), 0) << static_cast<int>(ask);
            EXPECT_FALSE(w.Speed()->isSpeed);
            // Closes the dialog again, so that the next check depends on the won level alone and
            // not on the pause.
            w.Tap("Btn_Continue");
        }
        w.lm->isSpeedAvailable = false;  // the level was won
        poke();
        EXPECT_FLOAT_EQ(w.TimeScale(), 1) << static_cast<int>(ask);
        EXPECT_FALSE(w.Speed()->isSpeed);
    }
}
