/*
 * Tests when a particle effect starts, how long it counts as playing or alive, and what
 * deactivating or moving its object does. MakeEffect builds an effect of 1 s whose particles live
 * 0.5 s, and the tests then step a real Engine by sixtieths of a second. IsPlaying covers the time
 * of emission, while IsAlive lasts until the particles are gone too.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

void RunFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
}

// Made inside a build bracket so that its settings are in place before it comes to life.
ParticleEffect* MakeEffect(Engine& engine, bool playOnEnable, bool active = true) {
    engine.BeginBuild();
    GameObject* go = engine.CreateObject("fx");
    auto* fx = go->AddComponent<ParticleEffect>();
    fx->playOnEnable = playOnEnable;
    fx->duration = 1;
    fx->emission.lifetime = 0.5f;
    // Set before the bracket closes, so that an effect made inactive is not started by the build
    // itself.
    go->SetActive(active);
    engine.EndBuild();
    return fx;
}

TEST(ParticleEffect, PlayOnEnableStartsItWheneverItsObjectIsActivated) {
    struct Case {
        const char* what;
        bool playOnEnable;
        bool startActive;
        bool activateLater;
        bool playing;
    };
    const Case cases[] = {
        {"made active", true, true, false, true},
        {"made inactive, then activated", true, false, true, true},
        {"made inactive, left so", true, false, false, false},
        {"without playOnEnable", false, true, false, false},
        {"without playOnEnable, activated", false, false, true, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        ParticleEffect* fx = MakeEffect(engine, c.playOnEnable, c.startActive);
        RunFrames(engine, 3);
        if (c.activateLater) fx->gameObject->SetActive(true);
        EXPECT_EQ(fx->IsPlaying(), c.playing) << c.what;
    }
}

TEST(ParticleEffect, ReactivationRestartsAndDeactivationClears) {
    Engine engine;
    ParticleEffect* fx = MakeEffect(engine, true);
    // 30 frames of 1/60 s make 0.5 s, half the duration, so the effect is still playing when its
    // object is switched off. The tolerance below takes up the rounding of the summed steps.
    RunFrames(engine, 30);
    EXPECT_NEAR(fx->PlayTime(), 0.5f, 1e-3f);
    fx->gameObject->SetActive(false);
    EXPECT_FALSE(fx->IsAlive());
    fx->gameObject->SetActive(true);
    EXPECT_EQ(fx->PlayTime(), 0);
    EXPECT_TRUE(fx->IsPlaying());
}

TEST(ParticleEffect, RunsOnGameTime) {
    struct Case {
        const char* what;
        bool loop;
        float timeScale;
        int stopAtFrame;  // -1: never
        int frames;
        bool playing;
        bool alive;
    };
    // duration 1 s, particles live 0.5 s
    const Case cases[] = {
        {"within its duration", false, 1, -1, 54, true, true},
        {"past its duration, particles still out", false, 1, -1, 66, false, true},
        {"past duration and lifetime", false, 1, -1, 96, false, false},
        {"looping goes on", true, 1, -1, 300, true, true},
        {"half speed is still within", false, 0.5f, -1, 96, true, true},
        {"paused game time", false, 0, -1, 600, true, true},
        {"stopped: particles run out", true, 1, 30, 54, false, true},
        {"stopped: gone after their lifetime", true, 1, 30, 66, false, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.time.timeScale = c.timeScale;
        // Does not start by itself, so that loop is set before Play begins the run.
        ParticleEffect* fx = MakeEffect(engine, false);
        fx->loop = c.loop;
        fx->Play();
        // Without looping, 54 frames are 0.9 s, inside the duration; 66 are 1.1 s, when late
        // particles are still out; 96 are 1.6 s, past 1 + 0.5. At half speed 96 frames are only
        // 0.8 s of game time.
        for (int frame = 0; frame < c.frames; ++frame) {
            // Stopping at frame 30 means after 0.5 s, so the last particles end at about 1.0 s:
            // some are left at 0.9 s, none at 1.1 s.
            if (frame == c.stopAtFrame) fx->Stop();
            engine.Step(kFrame);
        }
        EXPECT_EQ(fx->IsPlaying(), c.playing) << c.what;
        EXPECT_EQ(fx->IsAlive(), c.alive) << c.what;
    }
}

TEST(ParticleEffect, MoveToPlacesItInTheWorld) {
    Engine engine;
    GameObject* parent = engine.CreateObject("pool");
    parent->transform.localPosition = {10, 0};
    auto* fx = engine.CreateObject("blast", parent)->AddComponent<ParticleEffect>();
    fx->MoveTo({2, 3, 0});
    // The parent stands at x = 10, so writing 2 as the local position would end up at 12 in the
    // world.
    EXPECT_EQ(fx->transform().Position(), (Vec3{2, 3, 0}));
}

}  // namespace
}  // namespace platform
