#pragma once
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace effects_test {

constexpr float kFixedStep = 0.02f;

// An engine run frame by frame; a frame of one fixed step makes the flights easy to follow.
struct EffectsWorld {
    platform::Engine engine;

    explicit EffectsWorld(uint32_t seed = 7) {
        platform::Random::Seed(seed);
        platform::Log::SetEcho(false);
        platform::Log::Clear();
    }
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFixedStep);
    }
    void Seconds(float s) { FixedSteps(static_cast<int>(std::lround(s / kFixedStep))); }
};

}  // namespace effects_test
