#pragma once
#include <array>

// Damage numbers come to rest on their thrower's ground, so two thrown close together would lie on
// one line and read as one long number ("24343"), and a burst at a boss would pile them into a
// heap. Each number takes a row of its own above the ground: the lowest row no living number
// holds. When every row is held, the oldest number gives its row up and leaves early, so however
// fast the hits come no two living numbers share a row.
class NumberRows {
public:
    static constexpr float kRowHeight =
        0.6f;  // world units, the line of the tallest (critical) number
    static constexpr int kRows = 6;

    // The row of a number thrown at game time `now` that lives `life` seconds.
    int Take(float now, float life);
    static float Lift(int row) { return row * kRowHeight; }

private:
    std::array<float, kRows> freeAt_{};  // game time each row's number is gone
    std::array<float, kRows> takenAt_{};
};
