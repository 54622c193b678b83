// One engine frame of N active objects, each with two components of its own, a running routine,
// an animation player with a looping clip and its events, and a value animation; beside it, the
// reference: the same work on a plain array of records, in the same process. Targets: the engine
// within 3 times the reference at 1k and 10k objects, its cost per object flat (within 1.5x)
// from 100 to 100k. A third figure, the same objects with each piece of their work called
// straight, shows what the calls themselves cost, apart from the engine's bookkeeping.
// Run with --benchmark_enable_random_interleaving=true, so that a shared machine's changing
// speed falls on all three alike.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/Animator.h"
#include "platform/Ease.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kCycle = 0.5f;              // the walk clip's length
constexpr float kStepAt[] = {0.1f, 0.35f};  // its events
constexpr float kScaleTime = 1e6f;          // the value animation never ends

class Walker : public Component {
public:
    void Update() override { transform().localPosition.x += 0.001f; }
};

class Ticker : public Component {
public:
    int ticks = 0;
    int events = 0;
    void Awake() override {
        BindEvent("Step", [this] { ++events; });
    }
    void Start() override { StartRoutine("tick", Tick()); }
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

std::shared_ptr<AnimatorController> WalkCycle() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Walk", kCycle, true, {{kStepAt[0], "Step"}, {kStepAt[1], "Step"}}}};
    return c;
}

void PerObject(benchmark::State& state) {
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    auto controller = WalkCycle();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = engine.CreateObject("actor");
        go->AddComponent<Walker>();
        go->AddComponent<Ticker>();
        go->AddComponent<Animator>()->controller = controller;
        Tweens::Scale(go, {2, 2, 1}, kScaleTime);
    }
    for (int i = 0; i < 120; ++i) engine.Step(kFrame);  // warm: everything started and running
    long allocated = 0;
    {
        bench::AllocationWindow window;
        for (auto _ : state) engine.Step(kFrame);
        allocated = window.Count();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    PerObject(state);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->RangeMultiplier(10)->Range(100, 100000);

// The reference: each record moves, ticks, plays its clip with its two events and scales on the
// same ease, all in one pass over a contiguous array.
struct Actor {
    Vec3 position;
    Vec3 scale{1, 1, 1};
    Vec3 scaleFrom{1, 1, 1};
    double scaleClock = 0;
    float clipTime = 0;
    int ticks = 0;
    int events = 0;
};

void PlainFrame(std::vector<Actor>& actors, float dt) {
    for (Actor& a : actors) {
        a.position.x += 0.001f;
        ++a.ticks;
        float before = a.clipTime, after = before + dt;
        for (float at : kStepAt)
            if (before < at && at <= after) ++a.events;
        a.clipTime = after >= kCycle ? after - kCycle : after;
        a.scaleClock += dt;
        float k = Evaluate(Ease::OutQuad, static_cast<float>(a.scaleClock / kScaleTime));
        a.scale = Lerp(a.scaleFrom, Vec3{2, 2, 1}, k);
    }
}

void BM_PlainArrayFrame(benchmark::State& state) {
    std::vector<Actor> actors(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        PlainFrame(actors, kFrame);
        benchmark::DoNotOptimize(actors.data());
        benchmark::ClobberMemory();
    }
    PerObject(state);
}
BENCHMARK(BM_PlainArrayFrame)
    ->Unit(benchmark::kMicrosecond)
    ->RangeMultiplier(10)
    ->Range(100, 100000);

// The same objects, made by the engine, with no engine frame: each component's Update called
// virtually, each routine's coroutine resumed, each clip's time and events kept beside them with
// the events called by name, and each scale written on the object's transform.
void BM_DirectCallsFrame(benchmark::State& state) {
    Engine engine;
    auto controller = WalkCycle();
    std::vector<Component*> walkers;
    std::vector<Ticker*> tickers;
    std::vector<std::coroutine_handle<>> routines;
    std::vector<Transform*> transforms;
    std::vector<Actor> clips(static_cast<size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = engine.CreateObject("actor");
        walkers.push_back(go->AddComponent<Walker>());
        tickers.push_back(go->AddComponent<Ticker>());
        go->AddComponent<Animator>()->controller = controller;
        routines.push_back(tickers.back()->Tick().Release());
        transforms.push_back(&go->transform);
    }
    for (auto _ : state) {
        for (Component* w : walkers) w->Update();
        for (auto routine : routines) routine.resume();
        for (size_t i = 0; i < clips.size(); ++i) {
            Actor& a = clips[i];
            float before = a.clipTime, after = before + kFrame;
            for (float at : kStepAt)
                if (before < at && at <= after) tickers[i]->HandleEvent("Step");
            a.clipTime = after >= kCycle ? after - kCycle : after;
            a.scaleClock += kFrame;
            float k = Evaluate(Ease::OutQuad, static_cast<float>(a.scaleClock / kScaleTime));
            transforms[i]->localScale = Lerp(a.scaleFrom, Vec3{2, 2, 1}, k);
        }
        benchmark::ClobberMemory();
    }
    for (auto routine : routines) routine.destroy();
    PerObject(state);
}
BENCHMARK(BM_DirectCallsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->RangeMultiplier(10)
    ->Range(100, 100000);

}  // namespace

BENCHMARK_MAIN();
