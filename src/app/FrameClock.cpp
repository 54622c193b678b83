/*
 * Measures frames and waits from the time of the last Tick; a negative last_ means none yet.
 */
#include "app/FrameClock.h"

#include <algorithm>

float FrameClock::Tick(double now) {
    double dt = last_ < 0 ? minFrame_ : now - last_;
    last_ = now;
    return static_cast<float>(std::clamp(dt, 0.0, double{kMaxFrame}));
}

double FrameClock::Wait(double now) const {
    return last_ < 0 ? 0 : std::max(0.0, last_ + minFrame_ - now);
}

void FrameClock::WaitForNext(const std::function<double()>& now,
                             const std::function<void(int milliseconds)>& sleep) const {
    // With 10 ms left this sleeps 7 ms; under 4 ms left the cast gives 0, a yield.
    for (double left = Wait(now()); left > 0; left = Wait(now()))
        sleep(std::max(0, static_cast<int>((left - kWakeEarly) * 1000)));
}
