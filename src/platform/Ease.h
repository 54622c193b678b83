#pragma once
#include <cmath>
#include <cstdint>

namespace platform {

// The curves a value animation can follow from its start (0) to its end (1).
enum class Ease : uint8_t {
    Linear,
    OutQuad,
    OutCubic,
    OutBack,  // passes the end and settles back
    OutCirc,
    InQuint,
};

inline constexpr float kBackOvershoot = 1.70158f;  // about a 10% pass beyond the end

// Progress along the curve for t in 0..1; 0 maps to 0 and 1 to 1. Inline: every running value
// animation asks it every frame.
inline float Evaluate(Ease ease, float t) {
    float u = t - 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::OutCubic:
            return u * u * u + 1;
        case Ease::OutBack:
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        case Ease::OutCirc:
            return std::sqrt(1 - u * u);
        case Ease::InQuint:
            return t * t * t * t * t;
    }
    return t;
}

}  // namespace platform
