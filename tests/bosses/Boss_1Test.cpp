// The docks' boss: the motorbike's loops, the weapon's strikes and his silence when he falls.
#include <gtest/gtest.h>

#include "bosses/B0_Moto.h"
#include "bosses/B0_Weapon.h"
#include "bosses/BossFight.h"
#include "bosses/Boss_1.h"

using namespace boss_test;

namespace {

// Slots of the sound manager, the numbers under which SoundLog counts what it overhears.
constexpr int kVoiceSound = 52;
constexpr int kEngineSound = 54;
constexpr int kStrikeSound = 55;

// The boss with the animators of his bike and his weapon. Members are initialised in the order
// they are declared, and moto and weapon read boss, so boss must stay above them. The fight is
// held by reference and has to outlive the Rider.
struct Rider {
    BossFight& f;
    Boss_1* boss;
    platform::Animator* moto;
    platform::Animator* weapon;
    explicit Rider(BossFight& fight)
        : f(fight),
          boss(dynamic_cast<Boss_1*>(fight.boss)),
          moto(boss->moto->GetComponent<platform::Animator>()),
          weapon(boss->weapon->GetComponent<platform::Animator>()) {}
    bool Striking() const { return weapon->CurrentState() == "AttackBoos0"; }
};

}  // namespace

TEST(Boss_1, StrikesOnceTheBikeStandsAfterFiveCountedLoopsThenAfterEveryTwo) {
    BossFight f(1);
    Rider r(f);
    ASSERT_TRUE(r.boss);
    EXPECT_EQ(r.boss->numMove, 5);
    EXPECT_EQ(r.weapon->CurrentState(), "WaponBoss0");
    ASSERT_TRUE(f.RunUntilAwake());
    EXPECT_EQ(r.boss->numMove, 5) << "loops ridden asleep do not count";
    EXPECT_GT(f.sounds->Count(kEngineSound), 0) << "the engine ran all the same";

    std::vector<int> counts{r.boss->numMove};
    std::vector<float> loopEnds;
    int strikes = 0, hits = 0;
    float hp = f.hero->CurHp();
    // Runs until the third strike is over, or gives up 40 s after the spawn. One frame at a time,
    // so that no value of numMove is stepped over.
    while ((strikes < 3 || r.Striking()) && f.Now() < f.spawned + 40) {
        bool wasStriking = r.Striking();
        f.Frames(1);
        if (r.boss->numMove != counts.back()) {
            // Only a fall of the count ends a counted loop. The rise from 0 back to 2 after a
            // strike goes into counts but not here, so the 13 counts below hold 5 + 2 + 2 = 9 loop
            // ends.
            if (r.boss->numMove < counts.back()) loopEnds.push_back(f.Now());
            counts.push_back(r.boss->numMove);
        }
        EXPECT_EQ(r.moto->Enabled(), r.boss->numMove != 0) << "the bike stands only to strike";
        if (r.Striking()) {
            EXPECT_EQ(r.boss->numMove, 0);
        }
        if (!wasStriking && r.Striking()) ++strikes;
        if (f.hero->CurHp() < hp) {
            ++hits;
            EXPECT_FLOAT_EQ(hp - f.hero->CurHp(), r.boss->power - f.hero->Armor());
            EXPECT_NEAR(f.hero->curSpeed, 0.7f, 1e-5f) << "the strike throws him back";
            hp = f.hero->CurHp();
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{5, 4, 3, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2}));
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(f.sounds->Count(kStrikeSound), 3);
    // While he rides, one loop of 1.5 s between two counted loop ends.
    ASSERT_EQ(loopEnds.size(), 9u);
    // Ends 0 to 4 belong to the first ride, 5 and 6 to the second, 7 and 8 to the third. Steps 5
    // and 7 are left out because a strike lies between those two ends.
    for (size_t i : {1u, 2u, 3u, 4u, 6u, 8u})
        EXPECT_NEAR(loopEnds[i] - loopEnds[i - 1], 1.5f, 1.5f * kFrame) << i;
}

TEST(Boss_1, HitsWhileTheBikeStandsPushHimBackByHalfAndLeaveTheRhythmAlone) {
    BossFight f(1);
    Rider r(f);
    ASSERT_TRUE(f.RunUntilAwake());
    ASSERT_TRUE(f.RunUntil([&] { return r.boss->isAttack; }, 12));
    f.hero->Stop();  // only our blow pushes him
    float x = r.boss->transform().Position().x;
    // A push of 0.4 becomes a speed of 0.2, and the attack that had begun goes on.
    r.boss->Damage_Melee(1, 0.4f, false);
    EXPECT_NEAR(r.boss->curSpeed, 0.2f, 1e-5f);
    EXPECT_TRUE(r.boss->isAttack);
    EXPECT_EQ(r.boss->numMove, 0);
    ASSERT_TRUE(f.RunUntil([&] { return r.Striking(); }, 1));
    EXPECT_NEAR(r.boss->transform().Position().x - x, 0.3f, 1e-4f);
    ASSERT_TRUE(f.RunUntil([&] { return !r.Striking(); }, 2));
    // The count is refilled with 2, as after a strike with no blow in it.
    EXPECT_EQ(r.boss->numMove, 2);
    EXPECT_FALSE(r.boss->isAttack);
    EXPECT_TRUE(r.moto->Enabled());
}

TEST(Boss_1, FallsSilentAtHisDefeat) {
    BossFight f(1);
    Rider r(f);
    // He must have spoken once, or the silence checked below would prove nothing.
    ASSERT_TRUE(f.RunUntil([&] { return f.sounds->Count(kVoiceSound) > 0; }, 10));
    ASSERT_TRUE(f.RunUntilAwake());
    f.Fell();
    f.Frames(1);
    ASSERT_FALSE(r.boss->isActive);
    int voice = f.sounds->Count(kVoiceSound), engine = f.sounds->Count(kEngineSound),
        strikes = f.sounds->Count(kStrikeSound);
    EXPECT_FALSE(r.moto->Enabled());
    EXPECT_FALSE(r.weapon->Enabled());
    // Longer than the 10 s in which his first words had to come.
    f.Seconds(11);
    EXPECT_EQ(f.sounds->Count(kVoiceSound), voice);
    EXPECT_EQ(f.sounds->Count(kEngineSound), engine);
    EXPECT_EQ(f.sounds->Count(kStrikeSound), strikes);
}
