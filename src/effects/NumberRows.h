#pragma once

// Damage numbers come to rest on their thrower's ground, so two thrown within a few frames would
// lie on one line and read as one long number. Each number thrown soon after the last one rests a
// row higher than it, up to a few rows, then starts again at the ground.
class NumberRows {
public:
    static constexpr float kWindow = 0.3f;     // game seconds between throws that count as together
    static constexpr float kRowHeight = 0.45f;  // world units, a line of a damage number
    static constexpr int kRows = 3;

    // The lift of a number thrown at game time `now`.
    float Lift(float now);

private:
    float last_ = -1e9f;
    int row_ = 0;
};
