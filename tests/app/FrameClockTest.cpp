#include <gtest/gtest.h>

#include <cmath>

#include "app/FrameClock.h"
#include "platform/Engine.h"

TEST(FrameClock, MeasuresUnevenFramesClampsStallsAndWaitsOutTheCap) {
    FrameClock clock(60);
    struct Tick {
        double now;
        float length;  // what the frame ending then is given
        double wait;   // before the next frame may start, asked at `now`
    } ticks[] = {
        {10.000, 1 / 60.0f, 1 / 60.0},  // the first frame is one cap long
        {10.030, 0.030f, 1 / 60.0},
        {10.037, 0.007f, 1 / 60.0},                 // a quick frame: wait the rest of the cap
        {12.500, FrameClock::kMaxFrame, 1 / 60.0},  // a stall
    };
    for (const Tick& t : ticks) {
        EXPECT_NEAR(clock.Tick(t.now), t.length, 1e-6) << t.now;
        EXPECT_NEAR(clock.Wait(t.now), t.wait, 1e-9);
    }
    EXPECT_NEAR(clock.Wait(12.510), 1 / 60.0 - 0.010, 1e-9);
    EXPECT_EQ(clock.Wait(12.600), 0);
}

// Real frame lengths of all sorts still give one fixed step per 0.02 s of game time.
TEST(FrameClock, UnevenFramesKeepTheFixedStepExact) {
    struct Counter : platform::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    platform::Engine engine;
    auto* counter = engine.CreateObject("counter")->AddComponent<Counter>();
    FrameClock clock(60);
    double now = 0;
    const double gaps[] = {0.004, 0.016, 0.033, 0.051, 0.0167, 0.9, 0.008};
    for (int i = 0; i < 700; ++i) {
        now += gaps[i % 7];
        engine.Step(clock.Tick(now));
    }
    double time = engine.time.time;
    EXPECT_EQ(counter->steps, static_cast<int>(std::floor(time / 0.02 + 1e-9)))
        << "game time " << time;
    EXPECT_NEAR(engine.time.fixedTime, 0.02 * counter->steps, 1e-6);
}

// Sleeps come in whole milliseconds and run over: a little on a quiet machine, up to a few
// milliseconds on a busy one. Sleeping until a little before the frame's time and watching the
// counter for the rest keeps every period at the cap's, where cutting the wait down to
// milliseconds ran at about 61.3 frames a second and a late wake-up made a late frame.
TEST(FrameClock, PacesTheCapsPeriodFromTheHighResolutionClock) {
    for (double late : {0.00005, 0.0025}) {
        SCOPED_TRACE(late);
        FrameClock clock(60);
        double t = 0;
        int sleeps = 0;
        auto now = [&t] { return t += 1e-6; };  // reading the counter takes a microsecond
        auto sleep = [&](int ms) {              // a zero sleep only yields
            t += ms > 0 ? ms / 1000.0 + late : 0.00005;
            sleeps += ms > 0;
        };
        const int frames = 600;
        double first = 0, start = 0, longest = 0;
        for (int i = 0; i < frames; ++i) {
            double tick = now();
            if (i > 0) longest = std::max(longest, tick - start);
            start = tick;
            clock.Tick(tick);
            if (i == 0) first = t;
            t += 0.004 + 0.001 * (i % 5);  // the frame's work
            clock.WaitForNext(now, sleep);
        }
        EXPECT_NEAR(frames / (t - first), 60, 0.05);
        EXPECT_LT(longest, 1 / 60.0 + 0.0001) << "no frame waits past its time";
        EXPECT_GT(sleeps, frames / 2) << "the wait is mostly slept, not spun";
    }
}
