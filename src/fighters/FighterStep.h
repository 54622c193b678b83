#pragma once
#include <limits>

// The hero's and the cat's one movement rule, each with its own speed and knock-back decay.
struct FighterStep {
    float speedX;          // units a fixed step while running; half of it while stepping
    float knockBackDecay;  // taken off the knock-back every fixed step

    // The fighter's x after one fixed step. A run ends no further back than `runsTo`. The
    // knock-back pushes back, decays and stops at rest: a last push smaller than the decay never
    // pulls the fighter forward.
    float Next(float x, bool running, bool stepping, float& knockBack,
               float runsTo = -std::numeric_limits<float>::infinity()) const;
};
