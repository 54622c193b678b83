/*
 * Feeds tables of throw times to NumberRows and checks the row each number is given, with one
 * NumberRows kept through a case because every answer depends on the earlier throws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/NumberRows.h"

namespace {

struct RowsCase {
    const char* name;
    std::vector<float> throws;  // game seconds; each number lives two seconds
    std::vector<int> rows;      // the row each takes
};

// In the third case row 0 is free from 2.0 but row 1 is held until 2.5, so the throw at 2.2 goes
// to row 2.
const RowsCase kCases[] = {
    {"apart: each at the ground", {0, 2.0f, 4.5f}, {0, 0, 0}},
    {"together: a row higher each", {0, 0, 0.5f}, {0, 1, 2}},
    {"a row whose number is gone is taken again first", {0, 0.5f, 2.1f, 2.2f}, {0, 1, 0, 2}},
    {"every row held: the oldest number's row",
     {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f},
     {0, 1, 2, 3, 4, 5, 0, 1}},
};

}  // namespace

TEST(NumberRows, ANumberTakesTheLowestFreeRowElseTheOldest) {
    static_assert(NumberRows::kRows == 6, "the table counts six rows");
    for (const RowsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        NumberRows rows;
        for (size_t i = 0; i < c.throws.size(); ++i)
            EXPECT_EQ(rows.Take(c.throws[i], 2.0f), c.rows[i]) << i;
    }
}
