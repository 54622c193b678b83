/*
 * Checks what the HUD manager shows at the start of a level, on a boss level and during a coffee
 * boost, and then where the pieces sit on the canvas. State checks read visibility and fill
 * amounts after Begin or a direct call. The layout test compares widget rectangles and then
 * presses each control at its centre, so a piece covered by another one fails even if its position
 * is right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hud/HPController.h"
#include "hud/HudWorld.h"
#include "hud/UIManager.h"
#include "platform/Widget.h"

using hud_test::HudWorld;

TEST(UIManager, InitShowsProgressFullHealthAndHidesTheRest) {
    HudWorld w;
    // Health is lowered beforehand, so the full bar checked at the end must come from Init.
    w.hud.uiManager->hpController->UpdateHP(0.3f);
    w.Begin();
    EXPECT_TRUE(w.Shown("Progress"));
    EXPECT_FALSE(w.Shown("BossHp"));
    EXPECT_FALSE(w.Shown("StageClear"));
    EXPECT_FALSE(w.Shown("Coffee"));
    EXPECT_FALSE(w.Shown("PauseScreen"));
    EXPECT_FLOAT_EQ(w.hud.uiManager->hpController->line->fillAmount, 1);
}

TEST(UIManager, BossLevelSwapsProgressForTheBossBar) {
    HudWorld w;
    w.Begin();
    UIManager* ui = w.hud.uiManager;
    // Emptied first, so the full bar below proves that the switch to the boss refills it.
    ui->line->fillAmount = 0;
    ui->Init_To_Boss();
    EXPECT_FALSE(w.Shown("Progress"));
    EXPECT_TRUE(w.Shown("BossHp"));
    EXPECT_FLOAT_EQ(ui->line->fillAmount, 1);
    ui->UpdateBossHP(0.25f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.At("HudCanvas/BossHp/Fill")->GetComponent<platform::Image>()->fillAmount,
                    0.25f);
}

TEST(UIManager, CoffeeBoostRunsDownOnGameTime) {
    struct Case {
        float secondsLeft;
        float endsAfter;  // game seconds after the battle starts
    };
    // Each boost ends one second before its stored time would run out: 3 seconds left last 2, and
    // 1 second left ends at once.
    for (Case c : {Case{1, 0}, Case{3, 2}, Case{60, 59}}) {
        HudWorld w;
        w.gm->isCoffee = true;
        w.gm->coffeeCurTime = c.secondsLeft;
        w.player->x2factor = 2;
        w.Begin();
        double start = w.GameTime();
        // The 70 second limit lies beyond the longest case of 59, and keeps a boost that never
        // ends from hanging the test.
        while (w.gm->isCoffee && w.GameTime() - start < 70) {
            EXPECT_TRUE(w.Shown("Coffee"));
            // The bar is a share of a full minute, so 3 seconds left fill 0.05.
            EXPECT_FLOAT_EQ(w.hud.uiManager->coffeLine->fillAmount, w.gm->coffeeCurTime / 60);
            EXPECT_EQ(w.player->x2factor, 2);
            w.Frames(1);
        }
        EXPECT_NEAR(w.GameTime() - start, c.endsAfter, 0.05) << c.secondsLeft;
        EXPECT_FALSE(w.Shown("Coffee"));
        EXPECT_EQ(w.player->x2factor, 1) << "the hero's boost stopped";
        EXPECT_LE(w.gm->coffeeCurTime, 0);
    }
}

// Where the player looks: health top left, progress top centre, speed and pause top right, the
// attack row along the bottom, the banner in the middle; each control takes a real press.
TEST(UIManagerLayout, PiecesSitWhereThePlayerLooksAndTakePresses) {
    HudWorld w;
    w.UnlockAll();
    w.Begin();
    auto rect = [&](const std::string& path) {
        return w.At(path)->GetComponent<platform::Widget>()->CanvasRect();
    };
    auto inside = [](platform::UiRect r) {
        // Rectangles are measured from the canvas centre, so 960 and 540 are half of a 1920 by
        // 1080 canvas; centre distance plus half the size must stay within them.
        return std::abs(r.center.x) + r.size.x / 2 <= 960 &&
               std::abs(r.center.y) + r.size.y / 2 <= 540;
    };
    for (const char* path : {"HpBar", "Progress", "Btn_Speed", "Btn_Pause", "Btn_Leg", "Btn_Flame",
                             "HudCanvas/StageClear/Line", "PauseScreen"})
        EXPECT_TRUE(inside(rect(path))) << path;
    EXPECT_LT(rect("HpBar").center.x, -400);
    EXPECT_GT(rect("HpBar").center.y, 400);
    EXPECT_NEAR(rect("Progress").center.x, 0, 1);
    EXPECT_GT(rect("Progress").center.y, 400);
    EXPECT_GT(rect("Btn_Speed").center.x, 600);
    EXPECT_GT(rect("Btn_Pause").center.x, rect("Btn_Speed").center.x);
    EXPECT_NEAR(rect("HudCanvas/StageClear/Line").center.x, 0, 1);
    const char* row[] = {"Btn_Leg",        "Btn_Pistol",  "Btn_Paws",
                         "Btn_Machinegun", "Btn_Grenade", "Btn_Flame"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(rect(row[i]).center.y, -300) << row[i];
        // The first button has no left neighbour to compare with.
        if (i == 0) continue;
        float left = rect(row[i]).center.x - rect(row[i]).size.x / 2;
        float rightOfPrevious = rect(row[i - 1]).center.x + rect(row[i - 1]).size.x / 2;
        EXPECT_GT(left, rightOfPrevious) << "left to right without overlap: " << row[i];
    }
    for (const char* name : row) {
        w.Press(name);
        EXPECT_EQ(w.At(name)->GetComponent<BtnAttack>()->Describe(), "ordered") << name;
    }
    w.Press("Btn_Speed");
    EXPECT_TRUE(w.Speed()->isSpeed);
    // The pause comes last because its dialog covers the other controls and would take their
    // presses.
    w.Press("Btn_Pause");
    EXPECT_TRUE(w.Shown("PauseScreen"));
    w.Press("Btn_Continue");
    EXPECT_FALSE(w.Shown("PauseScreen"));
}
