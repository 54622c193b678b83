// The busiest level of the game (stage 19, level 3) with every enemy on the field.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "battle/LevelManager.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "enemies/EnemyBase.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A battle of stage 19 level 3 loaded straight from the scene registry, after the loader has
// made the persistent parts.
struct BusiestLevel {
    Engine engine;
    GameManager* gm = nullptr;

    BusiestLevel() {
        Log::SetEcho(false);
        content::RegisterScenes(engine, GameSettings{});
        engine.LoadScene("Loader");
        for (int i = 0; i < 30; ++i) engine.Step(kFrame);
        gm = GameManager::instance;
        gm->Init_vars();
        gm->curStage = 19;
        gm->curLevel = 3;
        gm->upgrade[0] = 20;  // a hero who survives the whole measurement
        gm->headID = 21;
        engine.LoadScene("Battle");
        // All enemies spawn 0.2 s apart; wait until the list is whole and the fight is on.
        for (int i = 0; i < 60 * 12; ++i) engine.Step(kFrame);
    }
    ~BusiestLevel() { Log::SetEcho(true); }
};

void BM_BusiestLevelFighting(benchmark::State& state) {
    BusiestLevel level;
    // Every enemy is awake and attacks at its rhythm (for no damage, so the fight never ends),
    // the hero punches the nearest one, and each frame one more enemy takes a hit by turns:
    // numbers, sparks and knock-backs keep flowing. Nobody dies, so the field stays full.
    size_t turn = 0;
    for (EnemyBase* enemy : level.gm->enemyArr) {
        enemy->isActive = true;
        enemy->power = 0;
    }
    for (auto _ : state) {
        auto& enemies = level.gm->enemyArr;
        for (EnemyBase* enemy : enemies) enemy->curHp = enemy->maxHp;
        if (!enemies.empty()) enemies[turn++ % enemies.size()]->Damage_Melee(1, 0.2f, false);
        level.engine.Step(kFrame);
    }
    state.counters["enemies"] = static_cast<double>(level.gm->enemyArr.size());
    state.counters["objects"] = static_cast<double>(level.engine.ObjectCount());
}
BENCHMARK(BM_BusiestLevelFighting)->Unit(benchmark::kMicrosecond);

// The same field where nothing spawns: enemies stand and attack, the hero holds his ground.
void BM_BusiestLevelNothingSpawns(benchmark::State& state) {
    BusiestLevel level;
    level.gm->LM->player->Stop();
    for (int i = 0; i < 120; ++i) level.engine.Step(kFrame);
    long before = bench::allocations.load();
    for (auto _ : state) level.engine.Step(kFrame);
    long after = bench::allocations.load();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(after - before) / state.iterations());
    state.counters["enemies"] = static_cast<double>(level.gm->enemyArr.size());
}
BENCHMARK(BM_BusiestLevelNothingSpawns)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
