/*
 * Computes eased progress; the Out curves use u = t - 1, which rises from -1 to 0, so their u
 * terms vanish at the end and leave 1.
 */
#include "platform/Ease.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kBackOvershoot = 1.70158f;  // about a 10% pass beyond the end
}

float Evaluate(Ease ease, float t) {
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
            // A t below 0 makes u * u exceed 1, and the root becomes NaN.
            return std::sqrt(1 - u * u);
        case Ease::InQuint:
            return t * t * t * t * t;
    }
    return t;
}

}  // namespace platform
