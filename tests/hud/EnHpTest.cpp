/*
 * Checks the hit point bar of an enemy, first alone and then on a spawned enemy taking melee hits.
 * The fraction becomes the horizontal scale of the stripe, while its height is kept.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyWorld.h"
#include "hud/EnHp.h"
#include "platform/SpriteRenderer.h"

using namespace enemy_test;

TEST(EnHp, SetsTheStripeToTheFractionAndKeepsItsHeight) {
    platform::Engine engine;
    platform::GameObject* bar = engine.CreateObject("EnHp");
    auto* hp = bar->AddComponent<EnHp>();
    hp->stripe = engine.CreateObject("Stripe", bar);
    hp->scale.y = 0.5f;
    hp->UpdateHp(0.25f);
    EXPECT_EQ(hp->scale, (platform::Vec2{0.25f, 0.5f}));
    EXPECT_EQ(hp->stripe->transform.localScale, (platform::Vec3{0.25f, 0.5f, 0}));
}

TEST(EnHp, FollowsTheEnemysHitPointsDownToEmptyFromTheLeft) {
    EnemyWorld w;
    EnemyBase* enemy = w.SpawnActive(kThug);  // 80 hp
    ASSERT_TRUE(enemy->hpLine);
    platform::GameObject* stripe = enemy->hpLine->stripe;
    auto* fill = stripe->GetComponentInChildren<platform::SpriteRenderer>();
    auto leftEdge = [&] {
        // The left edge is the centre minus half the scaled width, so it stays put only if the
        // fill moves left as it shrinks.
        return fill->transform().Position().x - fill->Size().x * stripe->transform.localScale.x / 2;
    };
    float left = leftEdge();
    struct Step {
        int hit;
        float fraction;
    };
    // Hits add up against 80: 60 left is 0.75, 20 left is 0.25, and the last hit of 50 overshoots
    // and must stop at 0.
    for (Step s : {Step{20, 0.75f}, Step{40, 0.25f}, Step{50, 0}}) {
        enemy->Damage_Melee(s.hit, 0, false);
        SCOPED_TRACE(s.hit);
        EXPECT_FLOAT_EQ(stripe->transform.localScale.x, s.fraction);
        EXPECT_NEAR(leftEdge(), left, 1e-5f) << "the bar empties towards its left end";
    }
}
