#pragma once
#include <cstdint>

namespace platform {

// The clocks of the frame loop. Game time advances by the frame time times the time scale; the
// fixed clock follows it in steps of fixedDeltaTime.
struct TimeState {
    double time = 0;          // game seconds since start
    double fixedTime = 0;     // game seconds of the fixed steps done
    double unscaledTime = 0;  // real seconds since start
    float deltaTime = 0;      // game seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall does not run away with fixed steps
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static access to the current engine's clocks, as game code reads them.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
};

}  // namespace platform
