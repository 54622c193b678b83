#pragma once
#include "platform/Math.h"

// The parabola y = a·x² + b·x + c that a thrown bottle, bomb or grenade follows, fitted through
// three points in single precision.
struct ThrowPath {
    float a = 0;
    float b = 0;
    float c = 0;

    // Two points at the same x make no parabola: the path is then flat at p0's height, which only
    // a throw that lands at once ever gets.
    static ThrowPath Through(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2);
    float Y(float x) const { return c + (x * (x * a) + x * b); }
};
