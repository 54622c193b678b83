/*
 * Tests the animator against a small set of clips: when events fire, how clips loop or hold their
 * end, and what happens when players are switched on, off or to another state while the engine is
 * stepping them. Fixture puts an animator and a Listener on one object, and the Listener records
 * the events it hears in order. Time moves only through engine steps, so each expected time can be
 * worked out from the frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "support/Recorder.h"

using namespace platform;
using testing_support::kFrame;

namespace {

// The first state, Idle, is the one a player starts in. It loops every 0.5 s, while Punch and Kick
// play once and hold; Punch has events at its very start and very end to cover both limits.
std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "fighter";
    c->states = {
        {"Idle", 0.5f, true, {{0.25f, "Tick"}}},
        {"Punch", 0.3f, false, {{0.0f, "Wind"}, {0.1f, "Hit"}, {0.3f, "End"}}},
        {"Kick", 0.4f, false, {{0.4f, "End"}}},
    };
    return c;
}

struct Listener : Component {
    std::vector<std::string> heard;
    Animator* animator = nullptr;
    bool switchOnHit = false;
    void Awake() override {
        for (const char* name : {"Tick", "Wind", "Hit", "End"})
            BindEvent(name, [this, name] {
                // The name is recorded before the switch, so Hit itself is heard even when its
                // handler changes the state.
                heard.push_back(name);
                if (switchOnHit && heard.back() == "Hit") animator->Play("Kick");
            });
    }
};

struct Fixture {
    Engine engine;
    Animator* animator;
    Listener* listener;
    Fixture() {
        GameObject* go = engine.CreateObject("hero");
        animator = go->AddComponent<Animator>();
        animator->controller = Controller();
        listener = go->AddComponent<Listener>();
        listener->animator = animator;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

}  // namespace

TEST(Animator, StartsInTheDefaultStateAndLoopsItsEvents) {
    Fixture f;
    EXPECT_EQ(f.animator->CurrentState(), "Idle");
    // The ticks fall at 0.25 s and 0.75 s, well away from the last frame, so rounding cannot add
    // or lose one.
    f.Frames(60);  // one second: two loops of 0.5 s
    EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Tick", "Tick"}));
}

TEST(Animator, EventsOfALongFrameFireInTimeOrderAndTheClipHoldsItsEnd) {
    Fixture f;
    f.animator->Play("Punch");
    f.engine.Step(0.5f);  // longer than the whole clip
    EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Wind", "Hit", "End"}));
    EXPECT_TRUE(f.animator->Finished());
    f.Frames(30);
    EXPECT_EQ(f.listener->heard.size(), 3u) << "a held clip fires nothing more";
}

TEST(Animator, AHandlerThatSwitchesStateDropsTheOldClipsRemainingEvents) {
    Fixture f;
    f.listener->switchOnHit = true;
    f.animator->Play("Punch");
    f.engine.Step(0.5f);
    EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Wind", "Hit"}));
    EXPECT_EQ(f.animator->CurrentState(), "Kick");
    // What is left of the long frame is not passed on: Hit comes at 0.1 s of the 0.5 s step, and
    // the other 0.4 s would already have finished Kick.
    EXPECT_FLOAT_EQ(f.animator->StateTime(), 0);
    // 24 frames make 0.4 s, just the length of Kick, whose End event sits on its last moment.
    f.Frames(24);
    EXPECT_EQ(f.listener->heard.back(), "End");
}

TEST(Animator, SpeedScalesAndTimeScaleZeroFreezes) {
    Fixture f;
    f.animator->SetSpeed(2);
    f.animator->Play("Kick");
    f.Frames(12);  // 0.2 s at double speed
    EXPECT_EQ(f.listener->heard, std::vector<std::string>{"End"});
    // Playing the same state again starts it over from 0, and with the time scale at 0 it must
    // stay there.
    f.animator->Play("Kick");
    f.engine.time.timeScale = 0;
    f.Frames(60);
    EXPECT_FLOAT_EQ(f.animator->StateTime(), 0);
}

TEST(Animator, RebindReturnsToTheDefaultAndDisabledPlayersStandStill) {
    Fixture f;
    f.animator->Play("Punch");
    f.Frames(3);
    f.animator->Rebind();
    EXPECT_EQ(f.animator->CurrentState(), "Idle");
    f.animator->SetEnabled(false);
    f.Frames(60);
    EXPECT_FLOAT_EQ(f.animator->StateTime(), 0);
    // Play without a state name sets the disabled player going again.
    f.animator->Play();
    f.Frames(1);
    EXPECT_GT(f.animator->StateTime(), 0);
}

TEST(Animator, PlayersSwitchedDuringThePassAreSkippedOrWaitForTheNextFrame) {
    Engine engine;
    auto player = [&engine](const char* name) {
        auto* a = engine.CreateObject(name)->AddComponent<Animator>();
        a->controller = Controller();
        return a;
    };
    // The engine moves players in the order they were created here, so the handler on the first
    // one runs before the second has had its turn.
    Animator* first = player("first");
    Animator* later = player("later");
    Animator* joining = player("joining");
    joining->SetEnabled(false);
    struct Switcher : Component {
        Animator* off = nullptr;
        Animator* on = nullptr;
        bool switched = false;
        void Awake() override {
            BindEvent("Tick", [this] {
                switched = true;
                off->SetEnabled(false);
                on->SetEnabled(true);
            });
        }
    };
    auto* switcher = first->gameObject->AddComponent<Switcher>();
    switcher->off = later;
    switcher->on = joining;
    float laterAt = 0;
    for (int i = 0; i < 30 && !switcher->switched; ++i) {
        // Read before each step, so after the loop it holds the time from just before the frame in
        // which the tick fired.
        laterAt = later->StateTime();
        engine.Step(kFrame);
    }
    ASSERT_TRUE(switcher->switched);
    EXPECT_FLOAT_EQ(later->StateTime(), laterAt) << "switched off before its turn in the pass";
    EXPECT_FLOAT_EQ(joining->StateTime(), 0) << "switched on during the pass";
    // Switched back and forth between frames, each still moves once a frame.
    later->SetEnabled(true);
    joining->SetEnabled(false);
    joining->SetEnabled(true);
    float joiningAt = joining->StateTime();
    engine.Step(kFrame);
    // One frame's worth and no more: a player listed twice after being switched off and on would
    // move by two.
    EXPECT_NEAR(later->StateTime(), laterAt + kFrame, 1e-6);
    EXPECT_NEAR(joining->StateTime(), joiningAt + kFrame, 1e-6);
}

// A player's place in its clip lives in the engine's list while it is on and in the player while
// it is off; handlers that switch on many players make that list grow under the pass.
TEST(Animator, KeepsItsPlaceInTheClipWhenSwitchedAndWhileHandlersGrowTheList) {
    Fixture f;
    f.Frames(10);
    float at = f.animator->StateTime();
    f.animator->SetEnabled(false);
    f.Frames(20);
    EXPECT_FLOAT_EQ(f.animator->StateTime(), at);
    f.animator->SetEnabled(true);
    f.Frames(1);
    EXPECT_NEAR(f.animator->StateTime(), at + kFrame, 1e-6);

    std::vector<Animator*> waiting;
    for (int i = 0; i < 200; ++i) {
        auto* a = f.engine.CreateObject("extra")->AddComponent<Animator>();
        a->controller = Controller();
        // Switched off for now, so that all 200 join only when the tick handler wakes them.
        a->SetEnabled(false);
        waiting.push_back(a);
    }
    struct Waker : Component {
        std::vector<Animator*>* players = nullptr;
        void Awake() override {
            BindEvent("Tick", [this] {
                // This runs while the engine is walking its players, so the list grows in the
                // middle of the pass.
                for (Animator* a : *players) a->SetEnabled(true);
            });
        }
    };
    f.animator->gameObject->AddComponent<Waker>()->players = &waiting;
    f.listener->heard.clear();
    f.Frames(60);  // a second of the half-second idle: its tick at 0.25 s comes twice
    EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Tick", "Tick"}));
    EXPECT_EQ(f.animator->CurrentState(), "Idle");
    // 61 frames have passed since the place was noted, one before the extra players and 60 after.
    // From 10 / 60 = 0.167 s that leads to 1.183 s, which is 0.183 s into the third loop.
    EXPECT_NEAR(f.animator->StateTime(), std::fmod(at + 61 * kFrame, 0.5f), 1e-4);
    for (Animator* a : waiting) EXPECT_GT(a->StateTime(), 0);
}
