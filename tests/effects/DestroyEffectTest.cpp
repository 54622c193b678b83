/*
 * Checks, for three timers, that an object with DestroyEffect is still there just before its timer
 * runs out and gone just after.
 */
#include <gtest/gtest.h>

#include "EffectsWorld.h"
#include "effects/DestroyEffect.h"

namespace effects_test {
namespace {

TEST(DestroyEffect, RemovesItsObjectItsTimerAfterItStarts) {
    for (float timer : {0.3f, 1.0f, 2.5f}) {
        EffectsWorld world;
        platform::GameObject* go = world.engine.CreateObject("Blast");
        go->AddComponent<DestroyEffect>()->timer = timer;
        platform::Ref<platform::GameObject> obj = go;
        // A timer of 0.3 gives 13 steps here, and the 3 steps that follow reach 0.32 s.
        world.Seconds(timer - 0.04f);
        EXPECT_TRUE(obj) << timer;
        world.Seconds(0.06f);
        EXPECT_FALSE(obj) << timer;
    }
}

}  // namespace
}  // namespace effects_test
