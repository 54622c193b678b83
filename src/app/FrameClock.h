#pragma once
#include <functional>

// Real frame lengths for the window: measured between frames, a long stall (a dragged window, a
// debugger) clamped, and the wait that keeps frames to the rate cap when vsync does not.
class FrameClock {
public:
    static constexpr float kMaxFrame = 0.25f;
    // How long before a frame's time the wait stops sleeping: on a busy machine a sleep often
    // wakes milliseconds late, and a late wake-up would be a late frame.
    static constexpr double kWakeEarly = 0.003;  // seconds

    explicit FrameClock(int fpsCap = 60) { SetCap(fpsCap); }
    // The game asks for its frame rate through the device; a rate of 0 or less keeps the last.
    void SetCap(int fpsCap) {
        if (fpsCap > 0) minFrame_ = 1.0 / fpsCap;
    }
    // The length of the frame that ends at `now`, seconds on a steady clock.
    float Tick(double now);
    // Seconds still to wait at `now` before the next frame may start.
    double Wait(double now) const;
    // Waits until then: sleeps in whole milliseconds (what a sleep offers) until kWakeEarly
    // before it, then yields (a sleep of 0) while watching the high-resolution clock, so that
    // frames keep the cap's period, neither cut down to whole milliseconds nor stretched by a
    // late wake-up, without spinning a core.
    void WaitForNext(const std::function<double()>& now,
                     const std::function<void(int milliseconds)>& sleep) const;

private:
    double minFrame_ = 1.0 / 60;
    double last_ = -1;
};
