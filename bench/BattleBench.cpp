// The busiest level of the game (stage 19, level 3) with every enemy on the field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "BusiestLevel.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "fighters/Fighters.h"

using namespace platform;
using bench::BusiestLevel;

namespace {

void BM_BusiestLevelFighting(benchmark::State& state) {
    BusiestLevel level;
    level.StartBrawl();
    for (auto _ : state) level.BrawlFrame();
    state.counters["enemies"] = static_cast<double>(Battle::State()->enemyArr.size());
    state.counters["objects"] = static_cast<double>(level.engine.ObjectCount());
}
BENCHMARK(BM_BusiestLevelFighting)->Unit(benchmark::kMicrosecond);

// The same field where nothing spawns: enemies stand and attack, the hero holds his ground.
void BM_BusiestLevelNothingSpawns(benchmark::State& state) {
    BusiestLevel level;
    Battle::Hero()->Stop();
    for (int i = 0; i < 120; ++i) level.engine.Step(bench::kFrame);
    long allocated = 0;
    {
        bench::AllocationWindow window;
        for (auto _ : state) level.engine.Step(bench::kFrame);
        allocated = window.Count();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    state.counters["enemies"] = static_cast<double>(Battle::State()->enemyArr.size());
}
// Rare allocations show in some runs only: the runs' maximum is the figure to read.
BENCHMARK(BM_BusiestLevelNothingSpawns)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

}  // namespace

BENCHMARK_MAIN();
