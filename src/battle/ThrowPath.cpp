#include "battle/ThrowPath.h"

ThrowPath ThrowPath::Through(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2) {
    if (p0.x == p1.x || p0.x == p2.x || p1.x == p2.x) return {0, 0, p0.y};
    // The line through p0 and p1, then the bend that takes it through p2.
    float m = (p1.y - p0.y) / (p1.x - p0.x);
    float k = (p0.y * p1.x - p0.x * p1.y) / (p1.x - p0.x);
    ThrowPath path;
    path.a = (p2.y - (m * p2.x + k)) / (p0.x * p1.x + p2.x * (p2.x - p0.x - p1.x));
    path.b = m - (p0.x + p1.x) * path.a;
    path.c = k + p1.x * (p0.x * path.a);
    return path;
}
