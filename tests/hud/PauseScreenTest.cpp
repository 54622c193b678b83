/*
 * Opens the pause screen over a HudWorld battle and checks what it stops, what it brings back and
 * where its exit leads. Pausing sets the time scale to 0 and clears isGameplayStart, and both
 * continue and exit put the scale back to 1. Whether escape or a lost focus may open the screen
 * depends on isPauseAvaliable in the level manager.
 */
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "core/SceneFlow.h"
#include "hud/HudWorld.h"
#include "hud/PauseScreen.h"

using hud_test::HudWorld;

TEST(PauseScreen, FreezesTheBattleAndResumesAtNormalSpeed) {
    HudWorld w;
    w.Begin();
    // Switches to the fast speed first, so that the resume below can show that it returns to 1 and
    // not to the speed before the pause.
    w.Tap("Btn_Speed");
    w.Tap("Btn_Leg");
    // Leaves a reload under way, which gives the test a fill that must stand still during the
    // pause and grow after it.
    w.hud.btnLeg->StartReload();
    w.Tap("Btn_Pause");
    EXPECT_TRUE(w.Shown("PauseScreen"));
    EXPECT_FLOAT_EQ(w.TimeScale(), 0);
    EXPECT_FALSE(Battle::State()->isGameplayStart);
    EXPECT_EQ(w.sm->musName, 0);
    EXPECT_TRUE(w.sm->musicSource->loop);
    EXPECT_TRUE(w.SoundPlaying(24)) << "click";

    double frozen = w.GameTime();
    float fill = w.hud.btnLeg->iconOn->fillAmount;
    w.Seconds(3);
    EXPECT_DOUBLE_EQ(w.GameTime(), frozen);
    EXPECT_FLOAT_EQ(w.hud.btnLeg->iconOn->fillAmount, fill) << "reloads stand still";

    w.Tap("Btn_Continue");
    EXPECT_FALSE(w.Shown("PauseScreen"));
    EXPECT_FLOAT_EQ(w.TimeScale(), 1) << "the pause dropped the fast speed";
    EXPECT_FALSE(w.Speed()->isSpeed);
    EXPECT_TRUE(w.Speed()->Icon->ActiveSelf());
    EXPECT_TRUE(Battle::State()->isGameplayStart);
    EXPECT_EQ(w.sm->musName, 1);
    EXPECT_TRUE(w.sm->musicSource->loop);
    w.Seconds(1);
    EXPECT_GT(w.hud.btnLeg->iconOn->fillAmount, fill);
}

// The window losing the focus (or going down to the taskbar) pauses as escape does.
TEST(PauseScreen, EscapeOrLosingTheFocusOpensItOnlyOnceTheFightIsOn) {
    struct Case {
        bool focus;  // the focus goes, rather than escape being pressed
        bool pauseAvailable;
        bool opens;
    };
    for (Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, true},
                   Case{true, false, false}}) {
        SCOPED_TRACE(c.focus ? "focus lost" : "escape");
        HudWorld w;
        w.Begin();
        // HudWorld starts with the pause available, so the refused cases have to switch it off
        // here.
        w.lm->isPauseAvaliable = c.pauseAvailable;
        if (c.focus) {
            w.engine.input->LoseFocus();
            w.Frames(1);
        } else {
            w.Key("escape");
        }
        EXPECT_EQ(w.Shown("PauseScreen"), c.opens);
        EXPECT_FLOAT_EQ(w.TimeScale(), c.opens ? 0 : 1);
    }
}

TEST(PauseScreen, ExitLeavesForHomeAtNormalSpeed) {
    HudWorld w;
    w.Begin();
    // Press goes through the pointer at the button's middle, so this also fails if something drawn
    // on top covers either button.
    w.Press("Btn_Pause");
    w.Press("Btn_Exit");
    EXPECT_FLOAT_EQ(w.TimeScale(), 1);
    EXPECT_EQ(SceneFlow::instance->sceenName, "Home");
    EXPECT_FALSE(w.lm->isPauseAvaliable);
    // The scene change takes some frames: the name is set at once, but the active scene is checked
    // only after these.
    w.Frames(30);
    EXPECT_EQ(w.engine.ActiveScene(), "Home");
}
