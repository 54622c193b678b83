#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/SceneFlow.h"
#include "enemies/EnemyBase.h"
#include "enemies/SoundLog.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "hud/StageClear.h"
#include "hud/UIManager.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "support/BattleWorld.h"

namespace boss_test {

using testing_support::kFrame;

// Where each location's boss fight is: its stage, the scene after it and its death sequence.
struct Location {
    int location;
    int stage;
    const char* sceneAfter;
    int explosions;
    float interval;
};
inline constexpr Location kLocations[] = {
    {0, 4, "Cutscene_2", 20, 0.4f},
    {1, 9, "Cutscene_3", 20, 0.4f},
    {2, 14, "Cutscene_4", 20, 0.4f},
    {3, 19, "Final", 10, 0.8f},
};

// A boss level as the game plays it: the whole game from the loader, a fresh save with a hero
// who lives through the boss's blows (health upgrade `health`, no armour), the battle scene at
// the location's boss level, and the sound manager overheard. Stage reports go to the recording
// client.
struct BossFight : testing_support::BattleWorld {
    PlayerController* hero = nullptr;
    EnemyBase* boss = nullptr;
    enemy_test::SoundLog* sounds = nullptr;
    float spawned = 0;  // game time the boss was made

    explicit BossFight(int location, int health = 16) : BattleWorld(BootedByLoader{}) {
        platform::Random::Seed(11);
        GameSettings settings;
        settings.statisticsHost = "https://stats.test";
        content::RegisterScenes(engine, settings);
        engine.LoadScene("Loader");
        EXPECT_TRUE(RunUntil([&] { return engine.ActiveScene() == "Intro"; }, 10));
        gm = GameManager::instance;
        gm->upgrade[0] = health;
        gm->curStage = kLocations[location].stage;
        gm->curLevel = 4;
        SceneFlow::instance->TransitionToScene("Battle", 0.2f, true);
        EXPECT_TRUE(RunUntil([&] { return Battle::LM && !Battle::State()->enemyArr.empty(); }, 3));
        spawned = Now();
        lm = Battle::LM.Get();
        hero = Battle::Hero();
        boss = EnemyBase::Listed().front();
        sounds = SoundManager::instance->gameObject->AddComponent<enemy_test::SoundLog>();
        sounds->Listen(SoundManager::instance);
    }
    // The hero walks in until the boss wakes.
    bool RunUntilAwake() {
        return RunUntil([&] { return boss->isActive; }, 15);
    }
    // Every hit point at once; the defeat is noticed at the boss's next update.
    void Fell() { boss->Damage_Exposion(100000000); }

    const std::vector<platform::HttpRequest>& Reports() const {
        return static_cast<platform::RecordingHttpClient&>(*engine.services->http).Requests();
    }
    float BossBar() const { return static_cast<UIManager*>(lm->uiManager.Get())->line->fillAmount; }
    std::string Banner() const {
        StageClear* banner = static_cast<UIManager*>(lm->uiManager.Get())->stageClear;
        return banner->gameObject->ActiveSelf() ? banner->txt->text : "";
    }
    bool Listed(const EnemyBase* enemy) const {
        for (const EnemyBase* e : EnemyBase::Listed())
            if (e == enemy) return true;
        return false;
    }
};

}  // namespace boss_test
