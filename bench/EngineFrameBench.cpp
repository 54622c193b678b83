// One engine frame of 1,000 active objects, each with two components of its own, a running
// routine, an animation player with a looping clip and its events, and a value animation.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

using namespace platform;

namespace {

class Walker : public Component {
public:
    void Update() override { transform().localPosition.x += 0.001f; }
};

class Ticker : public Component {
public:
    int ticks = 0;
    int events = 0;
    void Awake() override { BindEvent("Step", [this] { ++events; }); }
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
    c->states = {{"Walk", 0.5f, true, {{0.1f, "Step"}, {0.35f, "Step"}}}};
    return c;
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    auto controller = WalkCycle();
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = engine.CreateObject("actor");
        go->AddComponent<Walker>();
        go->AddComponent<Ticker>();
        go->AddComponent<Animator>()->controller = controller;
        Tweens::Scale(go, {2, 2, 1}, 1e6f);
    }
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);  // warm: everything started and running
    long before = bench::allocations.load();
    for (auto _ : state) engine.Step(1.0f / 60);
    long after = bench::allocations.load();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / state.iterations());
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
