/*
 * Checks coroutines and delayed calls that belong to a component, by stepping an engine frame by
 * frame. The component's coroutine bodies leave traces in a journal and two counters, and the
 * tests compare these after a given number of frames. Starting a routine runs it at once up to its
 * first wait; the remainder runs inside later engine steps. Frames are a sixtieth of a second
 * long, so waits in seconds translate to frame counts, such as 0.1 s to 6 frames.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/Recorder.h"

using namespace platform;
using testing_support::kFrame;

namespace {

class Host : public Component {
public:
    std::vector<std::string> journal;
    int frameTicks = 0;
    int fixedTicks = 0;

    // Has no end of its own and runs until it is stopped or its owner goes away. The count goes up
    // after the wait, so it counts resumptions and not the start.
    Routine CountFrames() {
        for (;;) {
            co_await NextFrame{};
            ++frameTicks;
        }
    }
    Routine CountFixed() {
        for (;;) {
            co_await NextFixedStep{};
            ++fixedTicks;
        }
    }
    // The label is taken by value because it is used after the wait. A coroutine keeps its own
    // copy of such a parameter, while a reference could outlive the caller's temporary string.
    Routine AfterSeconds(float s, std::string label) {
        co_await WaitSeconds{s};
        journal.push_back(label);
    }
    Routine Outer() {
        journal.push_back("outer begins");
        // Outer goes on only once Inner has run to its end, so "inner done" always comes before
        // "outer ends".
        co_await Inner();
        journal.push_back("outer ends");
    }
    Routine Inner() {
        co_await WaitSeconds{0.1f};
        journal.push_back("inner done");
    }
    Routine Child(int i) {
        journal.push_back("child " + std::to_string(i));
        co_await NextFrame{};
        journal.push_back("child " + std::to_string(i) + " again");
    }
    Routine Spawner(int children) {
        // Each child runs to its first wait inside this call, so all the "child" lines come before
        // "spawned".
        for (int i = 0; i < children; ++i) StartRoutine("child", Child(i));
        journal.push_back("spawned");
        co_await NextFrame{};
        journal.push_back("spawner again");
    }
    Routine StopsItself() {
        journal.push_back("before");
        // Stopping does not cut off the code that is running: the body goes on to its next wait
        // and is then never resumed, so "after" is not recorded.
        StopRoutine("self");
        co_await NextFrame{};
        journal.push_back("after");
    }
};

struct Fixture {
    Engine engine;
    Host* host;
    Fixture() { host = engine.CreateObject("host")->AddComponent<Host>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

}  // namespace

TEST(Routine, FrameWaitsRunWhilePausedAndSecondsWaitsStall) {
    struct Case {
        float scale;
        bool secondsDone;  // a 0.5 s wait after 60 frames
    };
    // Sixty frames make one second of real time. Frame waits count 60 at any scale, even at 0,
    // while waits in seconds follow the scaled time.
    for (Case c : {Case{1, true}, Case{1.8f, true}, Case{0, false}}) {
        Fixture f;
        f.engine.time.timeScale = c.scale;
        f.host->StartRoutine("frames", f.host->CountFrames());
        f.host->StartRoutine("fixed", f.host->CountFixed());
        f.host->StartRoutine("wait", f.host->AfterSeconds(0.5f, "waited"));
        f.Frames(60);
        EXPECT_EQ(f.host->frameTicks, 60) << c.scale;
        EXPECT_EQ(f.host->journal.size() == 1, c.secondsDone) << c.scale;
        // Fixed steps come 50 to the scaled second: 50 at scale 1, 90 at 1.8 and none at 0. Adding
        // 0.5 before the cast rounds, so a product just under 90 does not become 89.
        EXPECT_EQ(f.host->fixedTicks, c.scale == 0 ? 0 : static_cast<int>(50 * c.scale + 0.5f))
            << c.scale;
    }
}

TEST(Routine, SecondsWaitEndsAtTheFirstFrameAtOrPastItsTime) {
    Fixture f;
    f.host->StartRoutine("w", f.host->AfterSeconds(0.3f, "done"));
    // 17 frames are about 0.283 s, still short of 0.3 s.
    f.Frames(17);
    EXPECT_TRUE(f.host->journal.empty());
    f.Frames(2);  // 0.3 s is reached at frame 18 (within float rounding), surely by 19
    EXPECT_EQ(f.host->journal.size(), 1u);
}

TEST(Routine, StopByNameStopsEveryRoutineOfThatNameOnly) {
    Fixture f;
    f.host->StartRoutine("a", f.host->AfterSeconds(0.1f, "a1"));
    f.host->StartRoutine("a", f.host->AfterSeconds(0.1f, "a2"));
    f.host->StartRoutine("b", f.host->AfterSeconds(0.1f, "b"));
    EXPECT_TRUE(f.host->IsRoutineRunning("a"));
    // Both routines named "a" must end with this one call. The 10 frames that follow last about
    // 0.167 s, long enough for a surviving one to write its label.
    f.host->StopRoutine("a");
    EXPECT_FALSE(f.host->IsRoutineRunning("a"));
    f.Frames(10);
    EXPECT_EQ(f.host->journal, std::vector<std::string>{"b"});
}

TEST(Routine, ARoutineCanStopItselfAndAwaitAnother) {
    Fixture f;
    f.host->StartRoutine("self", f.host->StopsItself());
    f.host->StartRoutine("outer", f.host->Outer());
    f.Frames(10);
    EXPECT_EQ(f.host->journal,
              (std::vector<std::string>{"before", "outer begins", "inner done", "outer ends"}));
    EXPECT_FALSE(f.host->IsRoutineRunning("outer"));
}

TEST(Routine, RoutinesStartedInsideAStepRunAtOnceAndThenKeepTheirStartOrder) {
    // Enough of them that the scheduler's records move while the starting step is still running.
    for (int children : {1, 200}) {
        Fixture f;
        f.host->StartRoutine("spawner", f.host->Spawner(children));
        std::vector<std::string> expected;
        for (int i = 0; i < children; ++i) expected.push_back("child " + std::to_string(i));
        expected.push_back("spawned");
        // Checked before any frame has run: the spawner and its children have already reached
        // their first waits.
        EXPECT_EQ(f.host->journal, expected) << children;
        f.Frames(1);
        // The spawner was started first and so resumes first, although the children reached their
        // waits before it did.
        expected.push_back("spawner again");
        for (int i = 0; i < children; ++i)
            expected.push_back("child " + std::to_string(i) + " again");
        EXPECT_EQ(f.host->journal, expected) << children;
        f.Frames(1);
        EXPECT_EQ(f.engine.routines.Count(), 0u) << children;
    }
}

TEST(Routine, EndsWhenItsOwnerIsDeactivatedOrDestroyed) {
    Fixture f;
    f.host->StartRoutine("frames", f.host->CountFrames());
    f.Frames(3);
    // Deactivating ends the routine for good rather than pausing it. Activating the object again
    // does not bring it back, so the count stays at 3.
    f.host->gameObject->SetActive(false);
    f.host->gameObject->SetActive(true);
    f.Frames(3);
    EXPECT_EQ(f.host->frameTicks, 3);
    f.host->StartRoutine("frames", f.host->CountFrames());
    // The host is not used after this; only the engine's count of routines is read.
    f.engine.Destroy(f.host->gameObject);
    f.Frames(3);
    EXPECT_EQ(f.engine.routines.Count(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Fixture f;
    f.host->gameObject->SetActive(false);
    f.host->StartRoutine("frames", f.host->CountFrames());
    EXPECT_EQ(f.engine.routines.Count(), 0u);
}

TEST(Routine, PredicateWaitResumesOnceItHolds) {
    Fixture f;
    bool open = false;
    // The lambda captures nothing and gets its data as parameters. Parameters are copied into the
    // coroutine, whereas captures live in the lambda object and would be lost if that went away
    // during a wait.
    auto gate = [](Host* h, bool* flag) -> Routine {
        co_await WaitUntil{[flag] { return *flag; }};
        h->journal.push_back("through");
    };
    f.host->StartRoutine("gate", gate(f.host, &open));
    f.Frames(5);
    EXPECT_TRUE(f.host->journal.empty());
    open = true;
    f.Frames(1);
    EXPECT_EQ(f.host->journal, std::vector<std::string>{"through"});
}

TEST(Routine, EndOfFrameWaitsFollowOneAnotherFrameByFrame) {
    Fixture f;
    std::vector<uint64_t> frames;
    auto steps = [](Engine* e, std::vector<uint64_t>* out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await EndOfFrame{};
            out->push_back(e->time.frameCount);
        }
    };
    // One frame passes first, so the routine starts between frames 1 and 2 and its first wait ends
    // with frame 2. The fourth frame below finds the loop already finished, which gives 2, 3, 4.
    f.Frames(1);
    f.host->StartRoutine("steps", steps(&f.engine, &frames));
    f.Frames(4);
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 3, 4}));
}

TEST(DelayedCalls, RunOnGameTimeInDueOrderAndEndWithTheirOwner) {
    Fixture f;
    std::vector<std::string> order;
    // Queued first but due last, so running in the order of the calls would show up as a wrong
    // order.
    f.host->Invoke(
        "second", [&] { order.push_back("second"); }, 0.2f);
    f.host->Invoke(
        "first", [&] { order.push_back("first"); }, 0.1f);
    f.host->Invoke(
        "cancelled", [&] { order.push_back("cancelled"); }, 0.1f);
    f.host->CancelInvoke("cancelled");
    f.Frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    // At scale 0 the 30 frames add no game time, so the call stays pending instead of running
    // after 0.1 s.
    f.engine.time.timeScale = 0;
    f.host->Invoke(
        "paused", [&] { order.push_back("paused"); }, 0.1f);
    f.Frames(30);
    EXPECT_TRUE(f.host->IsInvoking("paused"));
    f.engine.Destroy(f.host->gameObject);
    // Time runs again well past the 0.1 s, so a call that had survived its owner would now add a
    // third entry.
    f.engine.time.timeScale = 1;
    f.Frames(30);
    EXPECT_EQ(order.size(), 2u);
}

TEST(DelayedCalls, CallsDueInTheSameFrameKeepTheOrderTheyWereMade) {
    Fixture f;
    std::vector<std::string> order;
    f.host->Invoke(
        "load", [&] { order.push_back("load"); }, 0.2f);
    f.host->Invoke(
        "complete", [&] { order.push_back("complete"); }, 0.2f);
    // 0.2 s is 12 frames; the thirteenth allows for rounding in the summed time.
    f.Frames(13);
    EXPECT_EQ(order, (std::vector<std::string>{"load", "complete"}));
}
