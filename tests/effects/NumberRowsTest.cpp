/*
 * Checks that NumberRows lifts each number thrown soon after another by one more row, and goes
 * back to the ground after a pause or past the top row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/NumberRows.h"

namespace {

struct RowsCase {
    const char* name;
    std::vector<float> throws;  // game seconds
    std::vector<int> rows;      // the row each rests on
};

// A gap of 0.5 s keeps the run going, while 1.5 s ends it.
const RowsCase kCases[] = {
    {"apart: each at the ground", {0, 1.5f, 3.0f}, {0, 0, 0}},
    {"together: a row higher each", {0, 0, 0.5f}, {0, 1, 2}},
    {"past the top row: the ground again", {0, 0.2f, 0.4f, 0.6f, 0.8f}, {0, 1, 2, 3, 0}},
    {"a pause ends the run", {0, 0.5f, 2.0f, 2.5f}, {0, 1, 0, 1}},
};

}  // namespace

TEST(NumberRows, NumbersThrownTogetherRestOneRowAboveTheLast) {
    for (const RowsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Lift remembers earlier throws, so each case needs a fresh object.
        NumberRows rows;
        for (size_t i = 0; i < c.throws.size(); ++i)
            EXPECT_FLOAT_EQ(rows.Lift(c.throws[i]), c.rows[i] * NumberRows::kRowHeight) << i;
    }
}
