/*
 * Gives each throw a row from the time since the last one.
 */
#include "effects/NumberRows.h"

float NumberRows::Lift(float now) {
    // Throws at 0, 0.5, 1, 1.5 and 2 s get rows 0, 1, 2, 3 and 0. last_ starts far in the past, so
    // the very first throw takes row 0.
    row_ = now - last_ < kWindow ? (row_ + 1) % kRows : 0;
    last_ = now;
    return row_ * kRowHeight;
}
