#pragma once
#include <cstdint>

namespace platform {

// Seeded random numbers that come out the same on every platform and standard library, so a
// seed replays a fight exactly. One stream for the whole game, used from the main thread.
class Random {
public:
    static void Seed(uint32_t seed);
    // min included, max excluded; min when max <= min.
    static int Range(int min, int max);
    // Both ends included; min when max <= min.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
};

}  // namespace platform
