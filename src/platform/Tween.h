#pragma once

namespace platform {

// Value animations (placeholder until the full system lands).
class TweenSystem {
public:
    void Advance(float) {}
    void Sweep() {}
};

}  // namespace platform
