#pragma once

// Damage numbers come to rest on their thrower's ground, so two thrown close together would lie on
// one line and read as one long number ("24343"). Each number thrown within a second of the last
// one rests a row higher than it, up to four rows (about the two seconds a number lives at a punch
// every half second), then starts again at the ground.
class NumberRows {
public:
    static constexpr float kWindow = 1.0f;      // game seconds between throws that count as together
    static constexpr float kRowHeight = 0.45f;  // world units, a line of a damage number
    static constexpr int kRows = 4;

    // The lift of a number thrown at game time `now`.
    float Lift(float now);

private:
    float last_ = -1e9f;
    int row_ = 0;
};
