#pragma once
#include <string>
#include <vector>

// `--frame-stats`: what each window frame cost, kept over the run and summed up at its end. Work
// is the time from the frame's start to its present; the period is from one frame's start to the
// next, waits included.
class FrameStats {
public:
    // Seconds on a steady clock.
    void FrameStarted(double now);
    void FramePresented(double now);
    // "frames N work p50 A p99 B max C ms period p50 D p99 E max F ms, L over 20 ms"; empty
    // before any frame.
    std::string Summary() const;

private:
    std::vector<double> work_, period_;
    double start_ = -1;
};
