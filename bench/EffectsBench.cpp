// One engine frame of a busy fight's effects: money notes cycling through a warm pool and thrown
// numbers and debris, all kept in the air (their ground is far below) so every one of them moves
// every fixed step. Spent notes are thrown again from the pool; spent thrown objects are made
// again from their templates, as the fight makes them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "content/EffectTemplates.h"
#include "effects/GravityObject.h"
#include "effects/Money.h"
#include "effects/NumPop.h"
#include "platform/Engine.h"
#include "platform/Random.h"

using platform::GameObject;
using platform::Ref;
using platform::Template;
using platform::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFarGround = -1.0e4f;
constexpr int kStagger = 6;  // frames between first throws, so the lifetimes spread out

class Fight {
public:
    Fight(int notes, int thrown) : notes_(notes), thrown_(thrown) {
        platform::Random::Seed(3);
        pooler_ = content::MakeObjectPooler(engine_);
        recipes_ = {content::DamageNumberTemplate(), content::CritNumberTemplate(),
                    content::HeadTemplate(),         content::BoneTemplate(1),
                    content::BoneTemplate(2),        content::BoxTemplate()};
        engine_.Step(kFrame);
        // Past every lifetime, so each slot has been refilled at least once.
        for (int f = 0; f < 1500; ++f) Frame(f / kStagger + 1);
    }

    void Frame(int slots) {
        long before = bench::allocations.load(std::memory_order_relaxed);
        engine_.Step(kFrame);
        long stepped = bench::allocations.load(std::memory_order_relaxed);
        TopUp(slots);
        stepAllocs += stepped - before;
        throwAllocs += bench::allocations.load(std::memory_order_relaxed) - stepped;
    }
    void Frame() { Frame(static_cast<int>(std::max(notes_.size(), thrown_.size()))); }
    size_t InFlight() const { return notes_.size() + thrown_.size(); }
    size_t Objects() const { return engine_.ObjectCount(); }

    long stepAllocs = 0;
    long throwAllocs = 0;

private:
    void TopUp(int slots) {
        for (int i = 0; i < slots && i < static_cast<int>(notes_.size()); ++i)
            if (!notes_[i] || !notes_[i]->ActiveSelf()) notes_[i] = ThrowNote(i);
        for (int i = 0; i < slots && i < static_cast<int>(thrown_.size()); ++i)
            if (!thrown_[i]) thrown_[i] = ThrowObject(i);
    }
    GameObject* ThrowNote(int i) {
        GameObject* note = pooler_->SpawnFromPool(PooledObjectType::green, {i * 0.1f, 0, 0});
        note->GetComponent<Money>()->Init(kFarGround, "Layer_3");
        return note;
    }
    GameObject* ThrowObject(int i) {
        GameObject* made = engine_.Instantiate(recipes_[i % recipes_.size()], {i * 0.1f, 0, 0});
        made->GetComponent<GravityObject>()->Init(kFarGround, "Layer_3", i % 2 == 0);
        if (auto* pop = made->GetComponent<NumPop>()) pop->Init(100 + i);
        return made;
    }

    platform::Engine engine_;
    ObjectPooler* pooler_ = nullptr;
    std::vector<Template> recipes_;
    std::vector<Ref<GameObject>> notes_;
    std::vector<Ref<GameObject>> thrown_;
};

void Report(benchmark::State& state, const Fight& fight, long step0, long throw0) {
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(fight.stepAllocs - step0 + fight.throwAllocs - throw0) / frames;
    state.counters["step_allocs_per_frame"] =
        static_cast<double>(fight.stepAllocs - step0) / frames;
    state.counters["rethrow_allocs_per_frame"] =
        static_cast<double>(fight.throwAllocs - throw0) / frames;
    state.counters["in_flight"] = static_cast<double>(fight.InFlight());
    state.counters["objects"] = static_cast<double>(fight.Objects());
}

void RunFight(benchmark::State& state, int notes, int thrown) {
    Fight fight(notes, thrown);
    long step0 = fight.stepAllocs, throw0 = fight.throwAllocs;
    for (auto _ : state) fight.Frame();
    Report(state, fight, step0, throw0);
}

// The fight's mix: 100 notes from the pool, 100 numbers and pieces of debris from templates.
void BM_EffectsFrame(benchmark::State& state) {
    RunFight(state, 100, 100);
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

// Only what the pool serves: 200 notes.
void BM_PooledNotesFrame(benchmark::State& state) {
    RunFight(state, 200, 0);
}
BENCHMARK(BM_PooledNotesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
