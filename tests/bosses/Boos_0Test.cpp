// The street's boss: his two bottles and his voice.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/Boos_0.h"
#include "bosses/BossFight.h"
#include "enemies/Bottle.h"

using namespace boss_test;
using platform::GameObject;

namespace {

constexpr int kThrowSound = 2;
constexpr int kVoiceSound = 52;

// Skips bottles that are destroyed but still among the roots, so one that has landed stops
// counting. The order is that of the root list, and the test takes the first as bottle 1 and the
// second as bottle 2.
std::vector<GameObject*> Bottles(BossFight& f) {
    std::vector<GameObject*> found;
    for (GameObject* root : f.engine.Roots())
        if (!root->IsDestroyed() && root->GetComponent<Bottle>()) found.push_back(root);
    return found;
}

float Gap(GameObject* a, GameObject* b) {
    platform::Vec3 p = a->transform.Position(), q = b->transform.Position();
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

TEST(Boos_0, ThrowsOneBottleFromEachHandAtTheTwoEventsOfHisAttack) {
    BossFight f(0);
    auto* boss = dynamic_cast<Boos_0*>(f.boss);
    ASSERT_TRUE(boss && f.RunUntilAwake());
    ASSERT_TRUE(f.RunUntil([&] { return boss->state == "_Attack"; }, 6));
    const float start = f.Now();
    const float full = f.hero->CurHp();
    const float blow = static_cast<float>(boss->power - f.hero->Armor());

    ASSERT_TRUE(f.RunUntil([&] { return Bottles(f).size() == 1; }, 1));
    EXPECT_NEAR(f.Now() - start, 0.45f, 1.5f * kFrame);
    // Made at the hand at the event; the lean has moved the hand on by a frame since.
    EXPECT_LT(Gap(Bottles(f)[0], boss->bottle1_point), 0.1f);
    ASSERT_TRUE(f.RunUntil([&] { return Bottles(f).size() == 2; }, 1));
    EXPECT_NEAR(f.Now() - start, 0.8f, 1.5f * kFrame);
    EXPECT_LT(Gap(Bottles(f)[1], boss->bottle2_point), 0.1f);
    EXPECT_EQ(f.sounds->Count(kThrowSound), 2);
    EXPECT_FLOAT_EQ(f.hero->CurHp(), full) << "still in the air";

    // The second bottle left 0.8 s into the attack, so this reaches about 1.9 s, when both must
    // have landed.
    f.Seconds(1.1f);
    EXPECT_TRUE(Bottles(f).empty());
    EXPECT_FLOAT_EQ(f.hero->CurHp(), full - 2 * blow) << "both landed on him";
}

TEST(Boos_0, CallsOutFromHisStartAwakeOrNotUntilTheStageEnds) {
    BossFight f(0);
    // At the longest gaps the third call comes after 5 + 6 + 6 = 17 s, well within the limit.
    ASSERT_TRUE(f.RunUntil([&] { return f.sounds->Count(kVoiceSound) == 3; }, 25));
    std::vector<float> calls = f.sounds->Times(kVoiceSound);
    EXPECT_NEAR(calls[0] - f.spawned, 5, 2 * kFrame);
    for (size_t i = 1; i < calls.size(); ++i) {
        float gap = calls[i] - calls[i - 1];
        EXPECT_NEAR(gap, std::round(gap), 2 * kFrame);
        EXPECT_GE(std::round(gap), 4);
        EXPECT_LE(std::round(gap), 6);
    }
    ASSERT_TRUE(f.boss->isActive);
    f.Fell();
    // The stage advances 6.4 s into the defeat, which is the 17th explosion: 16 intervals of 0.4 s
    // after the first.
    ASSERT_TRUE(f.RunUntil([&] { return f.gm->curStage == 5; }, 8));
    int heard = f.sounds->Count(kVoiceSound);
    // Stays just short of the 5.5 s between the stage advancing and the next scene being asked
    // for, so the battle is still on while he is silent.
    f.Seconds(5.4f);
    EXPECT_EQ(f.sounds->Count(kVoiceSound), heard) << "silent from the 17th explosion";
}
