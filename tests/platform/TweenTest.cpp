/*
 * Checks how animations advance with the engine, when they end, and what stops them. A Tweens call
 * registers an animation for a target, an object or a component, and returns a TweenHandle through
 * which ease, delay and completion callback are set; each Engine::Step then advances the running
 * ones in one pass. Tests step a fixed number of frames and read the target, using eighth-second
 * frames where values in mid-course must be exact. Later tests change things during a pass, by
 * killing, starting or destroying from a callback or setter, since the engine must cope with its
 * own list changing under it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Tween.h"
#include "support/Recorder.h"

using namespace platform;
using testing_support::kFrame;

namespace {

constexpr float kEighth = 0.125f;  // exact in binary, so frame sums land on the times tested

// A component value for the generic animations, as a camera size or a sprite colour would be.
class Gauge : public Component {
public:
    float level = 0;
    Color color = Color::White();
    int* writes = nullptr;  // counted outside, so it can be read after the gauge is gone

    // The component itself is passed as the target, so Tweens::Kill on its object does not reach
    // this animation, while destroying the object does end it. Both lambdas hold a bare this
    // pointer and must not be called once the gauge is gone.
    TweenHandle Level(float to, float duration) {
        return Tweens::Float(
            this, [this] { return level; },
            [this](float v) {
                level = v;
                // Counts each write by the animation, even one that leaves the level unchanged, so
                // a test can tell that writing has stopped.
                if (writes) ++*writes;
            },
            to, duration);
    }
    // Like the setter below, this refers to the gauge rather than copying its colour, so every
    // call sees the present value, including changes made by others during a fade.
    std::function<Color()> GetColor() {
        return [this] { return color; };
    }
    std::function<void(Color)> SetColor() {
        return [this](Color c) { color = c; };
    }
};

void Frames(Engine& engine, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
}

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << label;
}

}  // namespace

TEST(Tween, FollowsItsDelayDurationAndEaseFrameByFrame) {
    struct Case {
        const char* name;
        float delay;
        float duration;
        bool linear;              // otherwise the default ease
        std::vector<float> xs;    // x after each eighth-second frame, moving 0 -> 4
        size_t completesOnFrame;  // 1-based
    };
    // Half a second is four frames, so a linear move gains 1 per frame. The 0.25 s delay uses up
    // two frames, moving the end from frame 4 to 6. The default ease gives 1 - (1 - t)^2: at t =
    // 0.25 that is 0.4375, or 1.75 of 4. With no duration the first pass goes straight to the end.
    // Each list runs one frame past the end to show that the value holds.
    const Case cases[] = {
        {"linear", 0, 0.5f, true, {1, 2, 3, 4, 4}, 4},
        {"delayed", 0.25f, 0.5f, true, {0, 0, 1, 2, 3, 4, 4}, 6},
        {"out quad by default", 0, 0.5f, false, {1.75f, 3, 3.75f, 4, 4}, 4},
        {"no duration", 0, 0, true, {4, 4}, 1},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* go = engine.CreateObject("mover");
        int completions = 0;
        size_t completedOn = 0;
        TweenHandle h = Tweens::Move(go, {4, 0, 0}, c.duration).SetDelay(c.delay).OnComplete([&] {
            ++completions;
        });
        if (c.linear) h.SetEase(Ease::Linear);
        for (size_t frame = 1; frame <= c.xs.size(); ++frame) {
            engine.Step(kEighth);
            EXPECT_NEAR(go->transform.Position().x, c.xs[frame - 1], 1e-5)
                << c.name << " " << frame;
            // Keeps only the first frame on which completion was seen; the count checked after the
            // loop catches a repeated one.
            if (completions > 0 && completedOn == 0) completedOn = frame;
        }
        EXPECT_EQ(completedOn, c.completesOnFrame) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name;
    }
}

TEST(Tween, CompletesOnceOnTheFrameItsEndIsReachedThenLetsGo) {
    Engine engine;
    GameObject* go = engine.CreateObject("mover");
    int completions = 0;
    Tweens::Move(go, {3, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    // 29 frames of about a sixtieth of a second fall just short of the half second, and the
    // thirtieth reaches it.
    Frames(engine, 29);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(go->transform.Position().x, 3);
    Frames(engine, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(go->transform.Position(), (Vec3{3, 0, 0}));  // exactly, not the eased float
    // Moves the object away after the end. An animation still holding on would pull it back to 3
    // during the next 30 frames.
    go->transform.SetPosition({-1, 0, 0});
    Frames(engine, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(go->transform.Position(), (Vec3{-1, 0, 0}));
}

TEST(Tween, TakesItsStartValueWhenItStartsNotWhenMade) {
    struct Case {
        float delay;
        int framesBeforeChange;
        std::vector<float> xs;  // after the change, moving to 4 over half a second, linear
    };
    // In the first case the object is moved to 2 before any frame, so it climbs by 0.5 a frame
    // from there. In the second, one frame of the two-frame delay has passed when it is moved; the
    // next frame only ends the delay and leaves it at 2. A start value taken at creation would
    // give steps of 1 from 0 instead.
    for (const Case& c : {Case{0, 0, {2.5f, 3, 3.5f, 4}}, Case{0.25f, 1, {2, 2.5f, 3, 3.5f, 4}}}) {
        Engine engine;
        GameObject* go = engine.CreateObject("mover");
        Tweens::Move(go, {4, 0, 0}, 0.5f).SetDelay(c.delay).SetEase(Ease::Linear);
        Frames(engine, c.framesBeforeChange, kEighth);
        go->transform.SetPosition({2, 0, 0});
        for (float x : c.xs) {
            engine.Step(kEighth);
            EXPECT_NEAR(go->transform.Position().x, x, 1e-5) << c.delay;
        }
    }
}

TEST(Tween, TransformAnimationsDriveWorldOrLocalValuesAsNamed) {
    struct Case {
        const char* name;
        std::function<TweenHandle(GameObject*)> start;
        std::function<Vec3(const Transform&)> read;
        Vec3 middle;
        Vec3 end;
    };
    // The child starts at its parent's origin: world (10, 0), world rotation 30, scale 1.
    const Case cases[] = {
        {"move",
         [](GameObject* g) {
             // In world terms the child goes from 10 to 1, so it is at 5.5 halfway. The local move
             // below goes from 0 to 1 and is at 0.5 by then, which tells the two apart.
             return Tweens::Move(g, {1, 0, 0}, 0.5f);
         },
         [](const Transform& t) { return t.Position(); },
         {5.5f, 0, 0},
         {1, 0, 0}},
        {"local move",
         [](GameObject* g) {
             return Tweens::LocalMove(g, {1, 0, 0}, 0.5f);
         },
         [](const Transform& t) { return t.localPosition; },
         {0.5f, 0, 0},
         {1, 0, 0}},
        {"rotate",
         [](GameObject* g) { return Tweens::Rotate(g, 90, 0.5f); },
         [](const Transform& t) {
             // Reads the world and local angles together. The world angle goes from 30 to 90, and
             // the local one is always the parent's 30 less: 60 and 30 halfway, 90 and 60 at the
             // end.
             return Vec3{t.Rotation(), t.localRotation, 0};
         },
         {60, 30, 0},
         {90, 60, 0}},
        {"scale",
         [](GameObject* g) {
             return Tweens::Scale(g, {2, 3, 1}, 0.5f);
         },
         [](const Transform& t) { return t.localScale; },
         {1.5f, 2, 1},
         {2, 3, 1}},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* parent = engine.CreateObject("parent");
        // The parent's offset and rotation make the child's world and local values differ; with a
        // parent at rest a mix-up of the two would go unnoticed.
        parent->transform.localPosition = {10, 0, 0};
        parent->transform.localRotation = 30;
        GameObject* child = engine.CreateObject("child", parent);
        c.start(child).SetEase(Ease::Linear);
        Frames(engine, 2, kEighth);
        ExpectNear(c.read(child->transform), c.middle, std::string(c.name) + " middle");
        Frames(engine, 2, kEighth);
        ExpectNear(c.read(child->transform), c.end, std::string(c.name) + " end");
    }
}

TEST(Tween, KillByTargetStopsOnlyThatTargetsAnimations) {
    for (bool complete : {false, true}) {
        Engine engine;
        GameObject* a = engine.CreateObject("a");
        GameObject* b = engine.CreateObject("b");
        Gauge* gauge = a->AddComponent<Gauge>();
        int aDone = 0, bDone = 0, gaugeDone = 0;
        Tweens::Move(a, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++aDone; });
        // With a delay of one second this has not started when the kill comes after 0.25 s.
        // Killing with completion must still bring it to its end value and run its callback, and
        // killing without must keep it from ever starting.
        Tweens::Scale(a, {2, 2, 2}, 0.5f).SetDelay(1).OnComplete([&] { ++aDone; });  // waiting
        Tweens::Move(b, {4, 0, 0}, 0.5f).OnComplete([&] { ++bDone; });
        gauge->Level(1, 0.5f).OnComplete([&] { ++gaugeDone; });  // its target is the component
        Frames(engine, 2, kEighth);

        Tweens::Kill(a, complete);
        Vec3 killedAt = a->transform.Position();
        // Two of four eighth-second frames have run, so the linear move stands at 2 unless the
        // kill completed it.
        EXPECT_EQ(killedAt.x, complete ? 4 : 2) << complete;
        EXPECT_EQ(a->transform.localScale, complete ? (Vec3{2, 2, 2}) : (Vec3{1, 1, 1}));
        EXPECT_EQ(aDone, complete ? 2 : 0) << complete;
        Tweens::Kill(a, complete);  // nothing is left to end twice
        // 20 frames are 2.5 s, past the 1.5 s at which the delayed scale would have ended, so an
        // animation that survived the kill would show up here.
        Frames(engine, 20, kEighth);
        EXPECT_EQ(a->transform.Position(), killedAt) << complete;
        EXPECT_EQ(aDone, complete ? 2 : 0) << complete;
        EXPECT_EQ(b->transform.Position().x, 4) << complete;
        EXPECT_EQ(bDone, 1) << complete;
        EXPECT_EQ(gauge->level, 1) << complete;
        EXPECT_EQ(gaugeDone, 1) << complete;
    }
}

TEST(Tween, KillWithCompletionLeavesWhatTheCallbacksStart) {
    Engine engine;
    GameObject* go = engine.CreateObject("pulse");
    int pulses = 0;
    // A pulse that starts its next beat when a beat ends; the cap only keeps a fault from hanging.
    std::function<void()> beat = [&] {
        // The callback refers to beat itself, so that function object must outlive the animations
        // that may still call it.
        Tweens::Scale(go, {1.2f, 1.2f, 1}, 0.25f).OnComplete([&] {
            if (++pulses < 50) beat();
        });
    };
    beat();
    Frames(engine, 1);
    // Completing the first beat runs its callback, which starts a second on the same target. The
    // kill must not go on to complete that one too, or the count would climb to the cap of 50.
    Tweens::Kill(go, true);
    EXPECT_EQ(pulses, 1);
    // Ends the second beat without its callback, which breaks the chain: the 60 frames that follow
    // would otherwise hold several more beats.
    Tweens::Kill(go);
    Frames(engine, 60);
    EXPECT_EQ(pulses, 1);
}

TEST(Tween, HandleKillsItsOwnAnimationAndGoesStaleWithoutTouchingTheNextOne) {
    Engine engine;
    GameObject* go = engine.CreateObject("x");
    Gauge* gauge = go->AddComponent<Gauge>();
    TweenHandle move = Tweens::Move(go, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    TweenHandle scale = Tweens::Scale(go, {2, 2, 2}, 0.5f);
    Frames(engine, 1, kEighth);
    // A delay counts only until the animation starts. Were this one accepted, the scale would not
    // be finished after the four frames below.
    scale.SetDelay(10);  // too late: it has started
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(scale.IsActive());
    Frames(engine, 4, kEighth);
    // The move was killed after one of its four frames and stays at 1, since a plain kill leaves
    // the value where it was.
    EXPECT_EQ(go->transform.Position().x, 1);
    EXPECT_EQ(go->transform.localScale, (Vec3{2, 2, 2}));
    EXPECT_FALSE(scale.IsActive());

    int done = 0;
    TweenHandle level = gauge->Level(1, 0.5f).OnComplete([&] { ++done; });
    // No frame has run since this was made, so the kill itself must write the end value and call
    // back. The second kill meets a handle already stale and does nothing.
    level.Kill(true);
    level.Kill(true);
    EXPECT_EQ(gauge->level, 1);
    EXPECT_EQ(done, 1);

    // The ended animations' slots are reused by now; the old handles must not reach the new one.
    Frames(engine, 1, kEighth);
    bool staleCallback = false;
    TweenHandle next = gauge->Level(0, 0.5f).SetEase(Ease::Linear);
    for (TweenHandle old : {move, scale, level}) {
        old.Kill();
        // Any of these settings reaching the new animation would show: a delay or another ease
        // would spoil the 0.5 expected after two frames, and the callback would raise the flag.
        old.SetDelay(5).SetEase(Ease::InQuint).OnComplete([&] { staleCallback = true; });
    }
    EXPECT_TRUE(next.IsActive());
    Frames(engine, 2, kEighth);
    EXPECT_NEAR(gauge->level, 0.5f, 1e-5);
    Frames(engine, 2, kEighth);
    EXPECT_FALSE(next.IsActive());
    EXPECT_FALSE(staleCallback);
}

TEST(Tween, EndsQuietlyWhenItsTargetIsDestroyed) {
    struct Case {
        const char* name;
        bool onComponent;    // else a move of the child object
        bool destroyParent;  // else the child itself
    };
    const Case cases[] = {
        {"object destroyed", false, false},
        {"component's object destroyed", true, false},
        {"parent destroyed", true, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* parent = engine.CreateObject("parent");
        GameObject* child = engine.CreateObject("child", parent);
        Gauge* gauge = child->AddComponent<Gauge>();
        int writes = 0;
        bool completed = false;
        // The counter lives in the test and not in the gauge, which is destroyed before the count
        // is read again.
        gauge->writes = &writes;
        TweenHandle h =
            c.onComponent ? gauge->Level(1, 0.5f) : Tweens::Move(child, {4, 0, 0}, 0.5f);
        h.OnComplete([&] { completed = true; });
        Frames(engine, 10);
        int writesBefore = writes;
        engine.Destroy(c.destroyParent ? parent : child);
        Frames(engine, 60);
        EXPECT_EQ(writes, writesBefore) << c.name;  // not even while destruction is pending
        EXPECT_FALSE(completed) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name;
        // Asking for completion after the target is gone must neither write nor call back.
        h.Kill(true);
        EXPECT_FALSE(completed) << c.name;
    }
}

TEST(Tween, RunsOnGameTime) {
    struct Case {
        float timeScale;
        int completesOnFrame;  // 0 for never within the frames run
    };
    for (Case c : {Case{1, 30}, Case{2, 15}, Case{0, 0}}) {
        Engine engine;
        engine.time.timeScale = c.timeScale;
        GameObject* go = engine.CreateObject("x");
        int completedOn = 0;
        Tweens::Move(go, {1, 0, 0}, 0.5f).OnComplete([&] {
            // Reads the engine's own frame number at the moment of completion, so scaled time is
            // measured against real steps: twice the speed halves 30 frames to 15.
            completedOn = static_cast<int>(engine.time.frameCount);
        });
        Frames(engine, 90);
        EXPECT_EQ(completedOn, c.completesOnFrame) << c.timeScale;
        if (c.timeScale != 0) continue;
        EXPECT_EQ(go->transform.Position().x, 0);
        engine.time.timeScale = 1;
        Frames(engine, 30);
        // Frames keep being counted while time stands still, so the end falls on 90 + 30 = 120.
        // Those 90 frames added nothing to the animation's progress.
        EXPECT_EQ(completedOn, 120);
    }
}

// Until the engine destroys something, an animation writes its target without looking at it.
TEST(Tween, NeverWritesAnObjectMarkedForDestructionEvenWithinThePassThatMarkedIt) {
    Engine engine;
    GameObject* marker = engine.CreateObject("marker");
    GameObject* doomed = engine.CreateObject("doomed");
    GameObject* late = engine.CreateObject("late");
    // Made first so that it is advanced before the doomed object's move. It runs 0.25 s and ends
    // in the second 0.2 s frame, marking the other object while that one's turn in the same pass
    // is still to come.
    Tweens::Move(marker, {1, 0, 0}, 0.25f).OnComplete([&] { engine.Destroy(doomed); });
    TweenHandle doomedMove = Tweens::Move(doomed, {9, 0, 0}, 1);  // after the marker's in the pass
    // Records the position as the object is being destroyed, the last moment it can be read. The
    // pointer must be set before then, as OnDestroy writes through it unchecked.
    struct Witness : Component {
        Vec3* last = nullptr;
        void OnDestroy() override { *last = transform().Position(); }
    };
    Vec3 doomedLast;
    doomed->AddComponent<Witness>()->last = &doomedLast;
    Frames(engine, 1, 0.2f);
    Vec3 doomedAt = doomed->transform.Position();
    Frames(engine, 1, 0.2f);  // the marker's move ends and marks the other
    EXPECT_EQ(doomedLast, doomedAt) << "written in the pass that marked it";
    EXPECT_FALSE(doomedMove.IsActive());
    Gauge* lateGauge = late->AddComponent<Gauge>();
    int lateWrites = 0;
    lateGauge->writes = &lateWrites;
    engine.Destroy(late);
    TweenHandle lateMove = lateGauge->Level(1, 1);  // made on an object already going
    Frames(engine, 1, 0.2f);
    EXPECT_EQ(lateWrites, 0);
    EXPECT_FALSE(lateMove.IsActive());
    // Both destroyed objects are really gone and only the marker is left.
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST(Tween, CompletionCallbacksMayStartAndKillAnimationsMidPass) {
    Engine engine;
    GameObject* go = engine.CreateObject("x");
    GameObject* other = engine.CreateObject("other");
    GameObject* third = engine.CreateObject("third");
    // This and the third object's move are made before the one whose callback kills them, one
    // through its handle and the other by target, so removal in the middle of a pass is tried both
    // ways.
    TweenHandle otherScale = Tweens::Scale(other, {2, 2, 2}, 1);
    Tweens::Move(third, {9, 0, 0}, 1);
    int secondDone = 0;
    Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::Move(go, {2, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++secondDone; });
        otherScale.Kill();
        Tweens::Kill(third);
    });
    Frames(engine, 2, 0.2f);
    // The first ended 0.15 s into the second frame; the chained move waits for the next pass.
    EXPECT_EQ(go->transform.Position().x, 1);
    EXPECT_FALSE(otherScale.IsActive());
    // Taken after the frame in which the kills happened. Comparing again one frame later shows
    // that neither animation wrote once more.
    Vec3 otherScaleAt = other->transform.localScale;
    Vec3 thirdAt = third->transform.Position();
    Frames(engine, 1, 0.2f);
    // Credited with those 0.15 s, the chained move ends with this frame rather than the next.
    EXPECT_EQ(go->transform.Position().x, 2);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(other->transform.localScale, otherScaleAt);
    EXPECT_EQ(third->transform.Position(), thirdAt);
}

TEST(Tween, ASetterOrCallbackMayStartManyAnimationsAndEachRunsFromTheNextPass) {
    // Enough of them that the animations' records move while the one that starts them runs.
    constexpr int kMany = 200;
    for (bool fromSetter : {true, false}) {
        Engine engine;
        Gauge* gauge = engine.CreateObject("gauge")->AddComponent<Gauge>();
        std::vector<GameObject*> movers;
        for (int i = 0; i < kMany; ++i) movers.push_back(engine.CreateObject("mover"));
        bool started = false;
        auto startAll = [&] {
            // Sets the flag and tests its old value in one step, so the batch starts once only,
            // although the setter runs on every pass and the completion callback calls this too.
            if (std::exchange(started, true)) return;
            for (int i = 0; i < kMany; ++i)
                Tweens::LocalMove(movers[i], {float(i), 0, 0}, 0.25f).SetEase(Ease::Linear);
        };
        TweenHandle level = Tweens::Float(
            gauge, [gauge] { return gauge->level; },
            [&, gauge](float v) {
                gauge->level = v;
                if (fromSetter) startAll();
            },
            1, 2 * kEighth);
        level.SetEase(Ease::Linear).OnComplete([&] { startAll(); });
        // The level runs for two frames. Its setter is first called in this one, while the
        // callback case needs the second frame as well to reach the end.
        engine.Step(kEighth);                   // the setter's first step
        if (!fromSetter) engine.Step(kEighth);  // the end, and its callback
        ASSERT_TRUE(started) << fromSetter;
        // The last mover is checked because its target, 199, is far from 0, so any progress made
        // in the pass that started it would show. The first mover's target is 0 and would prove
        // nothing.
        EXPECT_EQ(movers.back()->transform.localPosition.x, 0) << fromSetter;
        Frames(engine, 2, kEighth);
        for (int i = 0; i < kMany; ++i)
            ASSERT_FLOAT_EQ(movers[i]->transform.localPosition.x, float(i))
                << fromSetter << " " << i;
    }
}

TEST(Tween, ColourAnimationsAndFadesOnlyTheAlpha) {
    Engine engine;
    GameObject* go = engine.CreateObject("sprite");
    Gauge* faded = go->AddComponent<Gauge>();
    Gauge* tinted = go->AddComponent<Gauge>();
    // Two gauges on one object keep the animations apart: each has its own component as target and
    // its own colour to write.
    Tweens::Fade(faded, faded->GetColor(), faded->SetColor(), 0, 0.5f).SetEase(Ease::Linear);
    Tweens::ColorTo(tinted, tinted->GetColor(), tinted->SetColor(), {0, 0, 1, 1}, 0.5f)
        .SetEase(Ease::Linear);
    Frames(engine, 2, kEighth);
    // Halfway from white, the fade has changed only the alpha, to 0.5, while the tint has brought
    // red and green to 0.5 and left blue and alpha at 1.
    EXPECT_EQ(faded->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(tinted->color, (Color{0.5f, 0.5f, 1, 1}));
    faded->color = {1, 0, 0, faded->color.a};  // a hit flash recolours the sprite mid-fade
    Frames(engine, 2, kEighth);
    // The red set in mid-fade survives because the fade takes the colour afresh and replaces only
    // its alpha. Writing back the whole colour noted at the start would have turned it white
    // again.
    EXPECT_EQ(faded->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(tinted->color, (Color{0, 0, 1, 1}));
}
