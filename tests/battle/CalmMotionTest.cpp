#include <gtest/gtest.h>

#include "battle/CameraController.h"
#include "effects/CalmBurst.h"
#include "effects/GravityObject.h"
#include "enemies/EnemyBase.h"
#include "platform/ParticleEffect.h"
#include "support/BattleBench.h"

namespace {

// Calm motion, through a fight's frames: a blast's shake leaves the camera where it is, a hit's
// spark is a faint slow glow, and a damage number flies at half speed and stays twice as long;
// without it all three are as they always were.
TEST(CalmMotion, TheCameraStaysStillSparksGlowAndNumbersFlySlower) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "usual");
        bench::BattleBench b(0);
        ASSERT_EQ(SceneFlow::instance, b.flow);
        b.flow->settings.access.calmMotion = calm;
        b.Begin();
        const float cameraY = b.camera->transform().Position().y;
        b.camera->Shake(0.3f);
        b.Frames(3);
        EXPECT_EQ(b.camera->isShake, !calm);
        if (calm) {
            EXPECT_FLOAT_EQ(b.camera->transform().Position().y, cameraY);
        }

        b.Enemy(3)->Damage_Melee(12, 0, false);
        b.Frames(2);
        std::vector<platform::GameObject*> sparks = b.Out("hit_fx");
        ASSERT_EQ(sparks.size(), 1u);
        const platform::ParticleEmission& shown =
            sparks[0]->GetComponent<platform::ParticleEffect>()->emission;
        EXPECT_FLOAT_EQ(shown.color.a, calm ? CalmBurst::kAlpha : 1.0f);
        EXPECT_FLOAT_EQ(shown.speed, calm ? 3.0f * CalmBurst::kSpeed : 3.0f);

        platform::GameObject* number = b.engine.Find("NumDamag");
        ASSERT_NE(number, nullptr);
        EXPECT_FLOAT_EQ(number->GetComponent<GravityObject>()->pace, calm ? 0.5f : 1.0f);
        b.Seconds(2.2f);  // a damage number's two seconds, and a little
        EXPECT_EQ(b.engine.Find("NumDamag") != nullptr, calm);
        b.Seconds(2.0f);
        EXPECT_EQ(b.engine.Find("NumDamag"), nullptr);
    }
}

}  // namespace
