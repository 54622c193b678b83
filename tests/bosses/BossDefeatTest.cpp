// What every boss does when it falls, and how it takes hits, through the real battle scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "bosses/BossFight.h"
#include "core/SceneFlow.h"
#include "platform/Time.h"

using namespace boss_test;

namespace {

constexpr int kExplosionSound = 53;
// Indexed by location. The last boss is 1.6 s quicker to the banner, and for all four the scene
// changes 5.5 s after it.
constexpr float kBannerAt[] = {6.4f, 6.4f, 6.4f, 4.8f};
constexpr float kLeavesAt[] = {11.9f, 11.9f, 11.9f, 10.3f};
// Times are noted once a frame, so an event may be seen up to a frame late; the extra half covers
// rounding.
constexpr float kTolerance = 1.5f * kFrame;

}  // namespace

TEST(Bosses, FallenTheyStayListedDanceTheHeroAndEndTheStageOnTheDesignsTimes) {
    for (const Location& at : kLocations) {
        BossFight f(at.location);
        SCOPED_TRACE(f.boss->type);
        ASSERT_TRUE(f.RunUntilAwake());
        // A speed other than 1, so that the reset checked below can be seen.
        platform::Time::SetTimeScale(1.8f);
        int money = f.gm->green;
        f.Fell();
        EXPECT_EQ(f.boss->curHp, 0) << "the hit is bigger than what was left";
        EXPECT_EQ(f.BossBar(), 0);
        // The blow only empties the health. The boss acts on it at his next update, so the times
        // below are measured from the end of this frame.
        f.Frames(1);
        ASSERT_FALSE(f.boss->isActive) << "noticed at its next update";
        const float t0 = f.Now();
        EXPECT_EQ(platform::Time::timeScale(), 1);
        EXPECT_FALSE(f.lm->isSpeedAvailable);
        EXPECT_FALSE(Battle::State()->isGameplayStart);
        EXPECT_FALSE(f.hero->isActive);
        EXPECT_EQ(f.hero->playerAnimator->animator->CurrentState(), "Player_DemoCraft");

        // -1 means not seen yet, so each time is written once, at the first frame that shows the
        // event.
        float stageAt = -1, reportAt = -1, leftAt = -1, routineEnd = -1;
        int kills = f.lm->curKill;  // read while the battle scene (and its level manager) lives
        // The 14 s limit lies beyond the latest expected exit, 11.9 s, and ends the loop if the
        // scene does not change.
        while (f.engine.ActiveScene() == "Battle" && f.Now() < t0 + 14) {
            kills = f.lm->curKill;
            f.Frames(1);
            if (stageAt < 0 && f.gm->curStage != at.stage) stageAt = f.Now();
            if (reportAt < 0 && !f.Reports().empty()) reportAt = f.Now();
            if (leftAt < 0 && SceneFlow::instance->sceenName == at.sceneAfter) leftAt = f.Now();
            if (routineEnd < 0 && !f.boss->IsRoutineRunning("Explosions")) routineEnd = f.Now();
            // An exact comparison works because stageAt was copied from the same clock in this
            // pass, so the banner is checked only in the frame where the stage changes.
            if (stageAt == f.Now()) {
                EXPECT_EQ(f.Banner(), "STAGE " + std::to_string(at.stage + 1));
            }
            if (leftAt < 0) {
                EXPECT_TRUE(f.Listed(f.boss)) << "never freed";
            }
        }
        std::vector<float> booms = f.sounds->Times(kExplosionSound);
        // Asserted before the loop, which pairs the k-th sound with k x interval; with a different
        // count the pairs would mean nothing.
        ASSERT_EQ(booms.size(), static_cast<size_t>(at.explosions));
        for (size_t k = 0; k < booms.size(); ++k)
            EXPECT_NEAR(booms[k] - t0, k * at.interval, kTolerance) << k;
        EXPECT_NEAR(stageAt - t0, kBannerAt[at.location], kTolerance);
        EXPECT_EQ(f.gm->curStage, at.stage + 1);
        EXPECT_NEAR(reportAt, stageAt, kTolerance);
        ASSERT_EQ(f.Reports().size(), 1u);
        EXPECT_EQ(f.Reports()[0].fields.back().value, std::to_string(at.stage + 1));
        EXPECT_NEAR(routineEnd - t0, 8.0f, kTolerance);
        EXPECT_NEAR(leftAt - t0, kLeavesAt[at.location], kTolerance);
        EXPECT_EQ(f.gm->green, money) << "a boss pays nothing";
        EXPECT_EQ(kills, 0) << "nor counts as a kill";
        // The loop may have ended on its time limit or just at the change, so the new scene gets
        // up to 2 s more to appear.
        f.RunUntil([&] { return f.engine.ActiveScene() == at.sceneAfter; }, 2);
        EXPECT_EQ(f.engine.ActiveScene(), at.sceneAfter);
    }
}

TEST(Bosses, FelledAsleepTheyFallAtTheirFirstUpdateAwake) {
    for (const Location& at : kLocations) {
        BossFight f(at.location);
        SCOPED_TRACE(f.boss->type);
        ASSERT_FALSE(f.boss->isActive);
        // Damage counts while he sleeps, but the fall waits: half a second passes with no
        // explosion, and the first comes within a frame of waking.
        f.Fell();
        f.Frames(30);
        EXPECT_EQ(f.sounds->Count(kExplosionSound), 0) << "asleep, it waits";
        ASSERT_TRUE(f.RunUntilAwake());
        f.Frames(1);
        EXPECT_FALSE(f.boss->isActive);
        EXPECT_EQ(f.sounds->Count(kExplosionSound), 1);
    }
}

TEST(Bosses, TakeHalfTheKnockBackButTheSewersBossStandsFirmAndFlinches) {
    struct Case {
        int location;
        float speed;  // right after a blow with a punch of 0.4
        float moved;  // 0.15 + 0.1 + 0.05 for half of it
        bool flinches;
    };
    // Half of the 0.4 punch is a speed of 0.2, which loses 0.05 a step and so moves him 0.15, 0.1
    // and 0.05, in all 0.3. The boss at location 2 gets no speed and changes state instead.
    for (const Case c : {Case{0, 0.2f, 0.3f, false}, Case{1, 0.2f, 0.3f, false},
                         Case{2, 0, 0, true}, Case{3, 0.2f, 0.3f, false}}) {
        BossFight f(c.location);
        SCOPED_TRACE(f.boss->type);
        ASSERT_TRUE(f.RunUntilAwake());
        f.hero->Stop();  // his own punches would push as well
        // From idle, a change to _Hit can be put down to the blow, and the distance is not mixed
        // with an attack's own movement.
        ASSERT_TRUE(f.RunUntil([&] { return f.boss->state == "_Idle"; }, 3));
        float x = f.boss->transform().Position().x;
        // One point of damage, so that he reacts to a hit and does not fall.
        f.boss->Damage_Melee(1, 0.4f, false);
        EXPECT_NEAR(f.boss->curSpeed, c.speed, 1e-5f);
        EXPECT_EQ(f.boss->state == "_Hit", c.flinches);
        // Long enough for the slide to run out before the distance is read.
        f.Seconds(0.5f);
        EXPECT_NEAR(f.boss->transform().Position().x - x, c.moved, 1e-4f);
    }
}
