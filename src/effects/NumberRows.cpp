/*
 * Picks the lowest row whose time is up, or else the one taken longest ago, and records the new
 * number's times.
 */
#include "effects/NumberRows.h"

int NumberRows::Take(float now, float life) {
    int row = -1, oldest = 0;
    for (int r = 0; r < kRows && row < 0; ++r) {
        if (now >= freeAt_[r])
            row = r;
        else if (takenAt_[r] < takenAt_[oldest])
            oldest = r;
    }
    // `oldest` is used only when the loop has compared all the rows.
    if (row < 0) row = oldest;
    freeAt_[row] = now + life;
    takenAt_[row] = now;
    return row;
}
