/*
 * Collects work and period times in seconds as frames start and are presented, and sorts them into
 * percentiles only when the summary is asked for. FrameStarted has to come before FramePresented,
 * which measures from the start it stored.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The nearest-rank percentile, in milliseconds.
double Percentile(std::vector<double> seconds, double p) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    // The rank counts from 1. With 10 samples, p 0.5 gives rank 5, the fifth smallest, and p 0.99
    // gives ceil(9.9) = 10, the largest.
    size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(seconds.size())));
    return seconds[std::clamp<size_t>(rank, 1, seconds.size()) - 1] * 1000;
}

std::string Line(const char* what, const std::vector<double>& seconds) {
    char text[96];
    std::snprintf(text, sizeof text, " %s p50 %.2f p99 %.2f max %.2f ms", what,
                  Percentile(seconds, 0.5), Percentile(seconds, 0.99), Percentile(seconds, 1));
    return text;
}

}  // namespace

void FrameStats::FrameStarted(double now) {
    // The first frame has no earlier start, so it adds no period.
    if (start_ >= 0) period_.push_back(now - start_);
    start_ = now;
}

void FrameStats::FramePresented(double now) {
    if (start_ >= 0) work_.push_back(now - start_);
}

std::string FrameStats::Summary() const {
    if (work_.empty()) return {};
    if (period_.empty()) return "frames " + std::to_string(work_.size()) + Line("work", work_);
    // A period over 20 ms is a frame shown late at 60 a second, whatever the cause.
    long late = std::count_if(period_.begin(), period_.end(), [](double s) { return s > 0.020; });
    return "frames " + std::to_string(work_.size()) + Line("work", work_) +
           Line("period", period_) + ", " + std::to_string(late) + " over 20 ms";
}
