// The sewers' boss: ten bats round the hero and five bites.
#include <gtest/gtest.h>

#include "bosses/BossFight.h"
#include "bosses/Boss_2.h"
#include "enemies/Bat.h"

using namespace boss_test;

namespace {

// The count of this sound marks the start of the attack, the zero point for the times measured
// below.
constexpr int kBatsSound = 45;

// Game times at which the hero lost health, from `since`.
struct Bites {
    std::vector<float> at;
    float hp;
    // Called once after each frame, this compares the hero's health with the value kept from the
    // call before, so a frame's loss counts as one bite whatever its size. hp has to start at his
    // current health, or the first call could record a bite that never happened.
    void Watch(BossFight& f, float since) {
        if (f.hero->CurHp() < hp) at.push_back(f.Now() - since);
        hp = f.hero->CurHp();
    }
};

}  // namespace

TEST(Boss_2, LetsTenBatsLooseRoundTheHeroAndBitesHimFiveTimes) {
    BossFight f(2);
    auto* boss = dynamic_cast<Boss_2*>(f.boss);
    ASSERT_TRUE(boss);
    ASSERT_EQ(boss->batsArr.size(), 10u);
    for (auto& bat : boss->batsArr) EXPECT_FALSE(bat.Get()->gameObject->ActiveSelf());
    ASSERT_TRUE(f.RunUntilAwake());
    ASSERT_TRUE(f.RunUntil([&] { return f.sounds->Count(kBatsSound) == 1; }, 12));
    const float attack = f.Now();
    for (auto& bat : boss->batsArr) EXPECT_TRUE(bat.Get()->gameObject->ActiveSelf());

    Bites bites{{}, f.hero->CurHp()};
    // A bat still flying holds -1, and only the first frame that finds it inactive writes its
    // time.
    std::vector<float> gone(10, -1);
    bool round = true;
    while (f.Now() < attack + 9) {
        f.Frames(1);
        bites.Watch(f, attack);
        for (size_t i = 0; i < 10; ++i) {
            platform::GameObject* bat = boss->batsArr[i].Get()->gameObject;
            if (gone[i] < 0 && !bat->ActiveSelf()) gone[i] = f.Now() - attack;
            platform::Vec3 d = bat->transform.Position() - f.hero->transform().Position();
            if (bat->ActiveSelf() && f.Now() > attack + 1.6f)
                round = round && std::abs(d.x) <= 1.01f && d.y >= -0.01f && d.y <= 2.01f;
        }
    }
    ASSERT_EQ(bites.at.size(), 5u);
    // Bites are due 1.5, 2, 2.5, 3 and 3.5 s after the sound, each within a frame and a half.
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(bites.at[i], 1.5f + 0.5f * i, 1.5f * kFrame) << i;
    EXPECT_FLOAT_EQ(f.hero->curSpeed, 0) << "bites do not push";
    EXPECT_TRUE(round) << "the bats keep round the hero";
    for (size_t i = 0; i < 10; ++i) {
        // Lifetimes run from 5.5 s for bat 0 to 8.2 s for bat 9. With half a second more for the
        // last hop that makes 8.7 s, so the 9 s watched above leave room for every bat to go.
        float lifetime = 5.5f + 0.3f * i;
        EXPECT_GE(gone[i], lifetime) << i;
        EXPECT_LE(gone[i], lifetime + 0.5f + kFrame) << "at the end of the hop under way";
    }
}

TEST(Boss_2, FallenDuringHisBitesHeBitesNoMoreButTheBatsFlyOn) {
    BossFight f(2);
    auto* boss = dynamic_cast<Boss_2*>(f.boss);
    ASSERT_TRUE(f.RunUntilAwake());
    ASSERT_TRUE(f.RunUntil([&] { return f.sounds->Count(kBatsSound) == 1; }, 12));
    const float attack = f.Now();
    Bites bites{{}, f.hero->CurHp()};
    while (bites.at.size() < 2) {
        f.Frames(1);
        bites.Watch(f, attack);
    }
    f.Fell();
    // Five seconds lie past the last bite's due time of 3.5 s but before the shortest bat lifetime
    // of 5.5 s, so the bites that must not come and the bats that must still fly can be checked
    // together.
    while (f.Now() < attack + 5) {
        f.Frames(1);
        bites.Watch(f, attack);
    }
    EXPECT_EQ(bites.at.size(), 2u);
    EXPECT_FALSE(boss->IsRoutineRunning("Bite"));
    for (auto& bat : boss->batsArr) EXPECT_TRUE(bat.Get()->gameObject->ActiveSelf());
}
