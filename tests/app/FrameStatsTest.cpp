#include <gtest/gtest.h>

#include "app/FrameStats.h"

TEST(FrameStats, SumsUpWorkAndPeriodByNearestRank) {
    EXPECT_EQ(FrameStats().Summary(), "") << "nothing before the first frame";
    FrameStats stats;
    // A hundred frames 16 ms apart, the work 2 ms, but 9 ms in frame 50 and 14 ms in frame 99,
    // which also makes the period after it 30 ms.
    double t = 0;
    for (int i = 0; i < 100; ++i) {
        stats.FrameStarted(t);
        double work = i == 50 ? 0.009 : i == 99 ? 0.014 : 0.002;
        stats.FramePresented(t + work);
        t += i == 99 ? 0.030 : 0.016;
    }
    stats.FrameStarted(t);
    EXPECT_EQ(stats.Summary(),
              "frames 100 work p50 2.00 p99 9.00 max 14.00 ms period p50 16.00 p99 16.00 max "
              "30.00 ms, 1 over 20 ms");
}
