// The last boss: his dogs, their fall with him, and the one report of the last win.
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "bosses/BossFight.h"
#include "bosses/Boss_3.h"
#include "enemies/EnemyDog.h"
#include "platform/SortingGroup.h"

using namespace boss_test;

// He is the first entry of the enemy list, so a size of 2 means that one dog has come, and it is
// entry 1.
TEST(Boss_3, CallsADogAtEveryAttackThatRunsInAndBitesWhileHeNeverHits) {
    BossFight f(3);
    ASSERT_TRUE(f.RunUntilAwake());
    const float full = f.hero->CurHp();
    platform::Vec3 at = f.boss->transform().Position();
    ASSERT_TRUE(f.RunUntil([&] { return Battle::State()->enemyArr.size() == 2; }, 12));
    EXPECT_FLOAT_EQ(f.hero->CurHp(), full) << "his whistle hurts nobody";
    auto* dog = dynamic_cast<EnemyDog*>(Battle::State()->enemyArr[1].Get());
    ASSERT_TRUE(dog);
    platform::Vec3 p = dog->transform().Position();
    platform::Vec3 boss = f.boss->transform().Position();
    // Across, the dog is measured from where the boss stands now; in height, from where he stood
    // on waking, half a unit lower.
    EXPECT_NEAR(p.x, boss.x + 8, 1e-4f);
    EXPECT_NEAR(p.y, at.y - 0.5f, 1e-4f);
    EXPECT_EQ(dog->curLine, 7);
    EXPECT_EQ(dog->layName, "Layer_7");
    EXPECT_EQ(dog->GetComponent<platform::SortingGroup>()->sortingOrder, 1);
    EXPECT_TRUE(dog->isActive);
    ASSERT_TRUE(f.RunUntil([&] { return dog->transform().Position().x < p.x - 2; }, 3))
        << "runs in";
    ASSERT_TRUE(f.RunUntil([&] { return f.hero->CurHp() < full; }, 5));
    // The loss is one bite, reckoned from the dog's power and not the boss's, as RunUntil stops on
    // the first frame that shows it.
    EXPECT_FLOAT_EQ(f.hero->CurHp(), full - (dog->power - f.hero->Armor()));
}

TEST(Boss_3, HisDogsFallWithHimAndPayWhileHePaysNothing) {
    BossFight f(3);
    ASSERT_TRUE(f.RunUntilAwake());
    ASSERT_TRUE(f.RunUntil([&] { return Battle::State()->enemyArr.size() == 2; }, 12));
    f.boss->Attack();  // a second dog at once
    f.Frames(1);
    ASSERT_EQ(Battle::State()->enemyArr.size(), 3u);
    for (size_t i = 1; i < 3; ++i) ASSERT_TRUE(EnemyBase::Listed()[i]->isActive);
    const int money = f.gm->green;
    // Read before the fall, because the dogs are gone from the list after it.
    const int dogPay = EnemyBase::Listed()[1]->green;
    f.Fell();
    f.Frames(2);
    ASSERT_EQ(Battle::State()->enemyArr.size(), 1u);
    EXPECT_EQ(Battle::State()->enemyArr[0], f.boss);
    // Two dogs' pay exactly, so the boss adds nothing of his own.
    EXPECT_EQ(f.gm->green, money + 2 * dogPay);
    EXPECT_EQ(f.lm->curKill, 0);

    f.boss->Attack();  // a clip still running after his fall
    f.Frames(1);
    EXPECT_EQ(Battle::State()->enemyArr.size(), 1u) << "calls no dog";
}

TEST(Boss_3, OnlyTheFirstWinOverHimIsReported) {
    for (int isFinal : {0, 1}) {
        BossFight f(3);
        f.gm->isFinal = isFinal;
        ASSERT_TRUE(f.RunUntilAwake());
        f.Fell();
        // His death takes 10 explosions 0.8 s apart, about 8 s, so 13 s leaves room for the change
        // of scene.
        ASSERT_TRUE(f.RunUntil([&] { return f.engine.ActiveScene() == "Final"; }, 13));
        SCOPED_TRACE(isFinal);
        EXPECT_EQ(f.gm->curStage, 20);
        EXPECT_EQ(f.gm->isFinal, 1);
        // The stage goes from 19 to 20 both times; only the run that began with isFinal at 0 sends
        // a report.
        EXPECT_EQ(f.Reports().size(), isFinal == 0 ? 1u : 0u);
    }
}
