#pragma once
// The busiest level of the game (stage 19, level 3) with every enemy on the field, shared by the
// benchmarks that run or draw a battle.
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "enemies/EnemyBase.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

// A battle of stage 19 level 3 loaded straight from the scene registry, after the loader has
// made the persistent parts.
struct BusiestLevel {
    platform::Engine engine;
    GameManager* gm = nullptr;
    size_t turn = 0;

    BusiestLevel() {
        platform::Log::SetEcho(false);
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
    ~BusiestLevel() { platform::Log::SetEcho(true); }

    // Every enemy is awake and attacks at its rhythm (for no damage, so the fight never ends).
    void StartBrawl() {
        for (EnemyBase* enemy : EnemyBase::Listed()) {
            enemy->isActive = true;
            enemy->power = 0;
        }
    }

    // The hero punches the nearest enemy, and each frame one more enemy takes a hit by turns:
    // numbers, sparks and knock-backs keep flowing. Nobody dies, so the field stays full.
    void BrawlFrame() {
        auto& enemies = Battle::State()->enemyArr;
        for (const platform::Ref<BattleEnemy>& listed : enemies) {
            auto* enemy = static_cast<EnemyBase*>(listed.Get());  // every listed enemy is one
            enemy->curHp = enemy->maxHp;
        }
        if (!enemies.empty()) enemies[turn++ % enemies.size()]->Damage_Melee(1, 0.2f, false);
        engine.Step(kFrame);
    }
};

}  // namespace bench
