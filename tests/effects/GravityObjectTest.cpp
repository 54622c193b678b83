/*
 * Throws objects made from the game's effect templates into a frame-by-frame engine and checks how
 * they fall, bounce, rest and expire, and what text a number shows. Throw makes and launches an
 * object; BounceToRest then steps the world until isMove drops, reading the object's public fields
 * between steps. A new EffectsWorld reseeds the random generator, so a flight repeats exactly. The
 * object lives on its own timer, so a test that watches it after it has come to rest lengthens
 * that timer at the throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EffectsWorld.h"
#include "content/EffectTemplates.h"
#include "effects/GravityObject.h"
#include "effects/NumPop.h"
#include "platform/SortingGroup.h"

using platform::GameObject;
using platform::Template;
using platform::Vec3;

namespace effects_test {
namespace {

// As the level manager and a dying enemy throw them: made at a point, thrown at once. A lifetime
// keeps a short-lived number around for a test that watches it come to rest.
GravityObject* Throw(EffectsWorld& world, const Template& recipe, Vec3 at, float ground,
                     bool isRight = true, float lifetime = 0) {
    GameObject* go = world.engine.Instantiate(recipe, at);
    auto* gravity = go->GetComponent<GravityObject>();
    // Set before Init, so the throw already sees the longer timer; 0 keeps the lifetime the recipe
    // came with.
    if (lifetime > 0) gravity->timer = lifetime;
    gravity->Init(ground, "Layer_5", isRight);
    return gravity;
}

// The upward speeds it leaves the ground with, fixed step by fixed step until it rests.
std::vector<float> BounceToRest(EffectsWorld& world, GravityObject* g) {
    std::vector<float> leaps;
    // The cap of 5000 steps is 100 game seconds, so a flight that never rests ends the loop
    // instead of hanging the run.
    for (int step = 0; g->isMove && step < 5000; ++step) {
        float jump = g->jumpY;
        world.FixedSteps(1);
        // A changed jumpY marks a contact with the ground. The landing that ends the flight is no
        // leap, so isMove has to hold as well.
        if (g->jumpY != jump && g->isMove) leaps.push_back(g->speedY);
    }
    return leaps;
}

struct Thrown {
    const char* what;
    Template (*recipe)();
};
Template Bone1() {
    return content::BoneTemplate(1);
}
Template Bone2() {
    return content::BoneTemplate(2);
}
const Thrown kThrown[] = {
    {"damage number", content::DamageNumberTemplate},
    {"crit number", content::CritNumberTemplate},
    {"head", content::HeadTemplate},
    {"bone 1", Bone1},
    {"bone 2", Bone2},
    {"box", content::BoxTemplate},
    {"safe", content::SafeTemplate},
};

TEST(GravityObject, LeavesTheGroundThreeTimesAndRestsDeltaYAboveIt) {
    struct Case {
        const char* what;
        float ground;
        bool isRight;
        float rest;
    };
    // The resting height is the ground plus the 0.3 of deltaY: -1.0 gives -0.7 and -0.92 gives
    // -0.62.
    const Case cases[] = {
        {"enemy on lane 2", -1.0f, true, -0.7f},
        {"hero number", -0.92f, false, -0.62f},
        {"enemy on lane 7", -2.0f, true, -1.7f},
    };
    for (const Thrown& thrown : kThrown)
        for (const Case& c : cases) {
            EffectsWorld world;
            GravityObject* g =
                Throw(world, thrown.recipe(), {0, c.ground + 0.8f, 0}, c.ground, c.isRight, 60);
            ASSERT_FLOAT_EQ(g->deltaY, 0.3f) << thrown.what;
            std::vector<float> leaps = BounceToRest(world, g);

            ASSERT_EQ(leaps.size(), 3u) << thrown.what << ", " << c.what;
            // Each leap is the one before divided by 1.8: 0.1, then about 0.0556, then about
            // 0.0309.
            EXPECT_NEAR(leaps[0], 0.1f, 1e-5f);
            EXPECT_NEAR(leaps[1], 0.1f / 1.8f, 1e-5f);
            EXPECT_NEAR(leaps[2], 0.1f / (1.8f * 1.8f), 1e-5f);
            EXPECT_FALSE(g->isMove);
            EXPECT_NEAR(g->transform().Position().y, c.rest, 1e-5f) << thrown.what;
            Vec3 resting = g->transform().Position();
            // Another 0.6 s must not move it at all, hence the exact comparison.
            world.FixedSteps(30);
            EXPECT_EQ(g->transform().Position(), resting) << thrown.what;
        }
}

TEST(GravityObject, AHeroNumberDriftsLeftAndSpinsTheOtherWay) {
    struct Flight {
        float dx;
        float turn;
    };
    auto fly = [](bool isRight) {
        // Both flights start from the same seed and differ only in isRight, which is what lets the
        // results be compared as exact mirror images.
        EffectsWorld world(11);
        GravityObject* g = Throw(world, content::HeadTemplate(), {0, 0, 0}, -1.0f, isRight);
        BounceToRest(world, g);
        return Flight{g->transform().Position().x, g->transform().Rotation()};
    };
    Flight right = fly(true);
    Flight left = fly(false);
    EXPECT_GT(right.dx, 0);
    EXPECT_LT(right.turn, 0);
    EXPECT_FLOAT_EQ(left.dx, -right.dx);
    EXPECT_FLOAT_EQ(left.turn, -right.turn);
}

TEST(GravityObject, ZeroRotationStandsItUprightAtTheFirstBounceElseItSpinsUntilRest) {
    for (bool zero : {true, false}) {
        EffectsWorld world;
        GravityObject* g = Throw(world, content::HeadTemplate(), {0, 2, 0}, -1.0f);
        g->isZeroRotation = zero;
        // jumpY keeps its value until the ground is touched, so the first change is the first
        // bounce.
        float jump = g->jumpY;
        while (g->jumpY == jump) world.FixedSteps(1);  // to the first bounce

        if (zero) {
            // The bounce stops the spin itself; the remaining angle is then turned back to zero
            // within ten steps, or 0.2 s.
            EXPECT_EQ(g->rotationVec3.z, 0);
            // Spun past half a turn by now; it still rights itself the short way.
            for (int step = 0; step < 10; ++step) {
                world.FixedSteps(1);
                EXPECT_LE(std::fabs(g->transform().Rotation()), 180.0f);
            }
            EXPECT_NEAR(g->transform().Rotation(), 0, 1e-3f);
            BounceToRest(world, g);
            EXPECT_NEAR(g->transform().Rotation(), 0, 1e-3f);
            continue;
        }
        EXPECT_LT(g->rotationVec3.z, 0);
        // Without the flag the spin outlives the bounces, so the angle has to fall on every step
        // until the object rests.
        while (g->isMove) {
            float before = g->transform().Rotation();
            world.FixedSteps(1);
            EXPECT_LT(g->transform().Rotation(), before);
        }
        float rested = g->transform().Rotation();
        world.FixedSteps(30);
        EXPECT_EQ(g->transform().Rotation(), rested);
    }
}

TEST(GravityObject, IsGoneItsTimerAfterTheThrowRestingOrNot) {
    const float grounds[] = {-1.0f, -5000.0f};  // at rest long before; still falling
    for (const Thrown& thrown : kThrown)
        for (float ground : grounds) {
            EffectsWorld world;
            GravityObject* g = Throw(world, thrown.recipe(), {0, 0, 0}, ground);
            // The Ref turns false once the object is destroyed, while g could no longer be read;
            // that is also why the timer is copied now.
            platform::Ref<GameObject> obj = g->gameObject;
            float timer = g->timer;
            // Stops two steps short of the timer; the three steps that follow end one step past
            // it.
            world.Seconds(timer - 0.04f);
            EXPECT_TRUE(obj) << thrown.what << " at " << ground;
            world.Seconds(0.06f);
            EXPECT_FALSE(obj) << thrown.what << " at " << ground;
        }
}

TEST(GravityObject, ThrowsOntoTheCallersLayerInTheMiddleOrders) {
    EffectsWorld world;
    // The order varies from throw to throw, so many throws sample the range; 20 and 89 are both
    // allowed.
    for (int i = 0; i < 200; ++i) {
        auto* sort =
            Throw(world, content::BoxTemplate(), {}, -1.0f)->GetComponent<platform::SortingGroup>();
        EXPECT_EQ(sort->sortingLayerName, "Layer_5");
        EXPECT_GE(sort->sortingOrder, 20);
        EXPECT_LE(sort->sortingOrder, 89);
    }
}

TEST(NumPop, WritesTheNumberOnEitherNumber) {
    struct Case {
        Template (*recipe)();
        int number;
        const char* text;
    };
    const Case cases[] = {{content::DamageNumberTemplate, 57, "57"},
                          {content::CritNumberTemplate, 1234, "1234!"},
                          {content::DamageNumberTemplate, 0, "0"}};
    // Init comes after the throw. The critical recipe adds a mark, so 1234 reads "1234!", and zero
    // is written as "0" rather than left blank.
    for (const Case& c : cases) {
        EffectsWorld world;
        GameObject* go = Throw(world, c.recipe(), {}, -1.0f)->gameObject;
        auto* pop = go->GetComponent<NumPop>();
        pop->Init(c.number);
        ASSERT_NE(pop->txt, nullptr);
        EXPECT_EQ(pop->txt->text, c.text);
    }
}

}  // namespace
}  // namespace effects_test
