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
