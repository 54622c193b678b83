#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/HeroTemplate.h"
#include "core/GameManager.h"
#include "effects/ObjectPooler.h"
#include "enemies/EnemyBase.h"
#include "enemies/SoundLog.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/TextRenderer.h"
#include "support/BattleWorld.h"

namespace enemy_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFixedStep = 0.02f;

// Template entries by the enemy they hold.
constexpr int kThug = 0;   // key 0: 80 hp, delay 1.5, money 20
constexpr int kBrute = 5;  // key 5: 300 hp, delay 2, money 110
constexpr int kBoss0 = 6;  // key 6: 4500 hp, delay 4

// A battle scene cut down to what an enemy touches: the game state, a running level manager
// (it updates the listed enemies every frame and throws the damage numbers) with no templates of
// its own, the battle pool and, if asked for, the hero far off to the left. The camera is the
// game state's camPosX, set by hand.
struct EnemyWorld : testing_support::BattleWorld {
    PlayerController* hero = nullptr;
    std::vector<platform::Template> templates = content::EnemyTemplates();

    explicit EnemyWorld(float frameLength = kFrame, bool withHero = false) {
        frame = frameLength;
        platform::Random::Seed(5);
        AddLevelManager();
        lm->numDamagTemplate = content::DamageNumberTemplate();
        lm->numCritTemplate = content::CritNumberTemplate();
        content::MakeObjectPooler(engine);
        if (withHero)
            hero = engine.Instantiate(content::HeroTemplate(), {-100, -0.92f, 0})
                       ->GetComponent<PlayerController>();
        lm->player = hero;
        Frames(1);  // the level manager starts: an empty level, the list cleared
    }

    // Gives the game state a sound manager with the game's clips and returns what it heard.
    SoundLog* HearSounds() {
        SoundLog* log = SoundLog::Build(engine);
        return log;
    }

    // An enemy as the spawner makes one: copied at its lane's height, then Init.
    EnemyBase* Spawn(int entry, float x, int lane = 2, int order = 0) {
        platform::GameObject* go =
            engine.Instantiate(templates.at(entry), {x, lane * -0.2f - 0.6f, 20});
        auto* enemy = go->GetComponent<EnemyBase>();
        enemy->Init(lane, order);
        return enemy;
    }
    // Spawned with the camera right on it, and run until it is active.
    EnemyBase* SpawnActive(int entry, float x = 20) {
        Battle::State()->camPosX = x;
        EnemyBase* enemy = Spawn(entry, x);
        Frames(1);
        EXPECT_TRUE(enemy->isActive);
        return enemy;
    }

    // The texts of the damage numbers in the air.
    std::vector<std::string> Numbers(const std::string& name = "NumDamag") {
        std::vector<std::string> texts;
        for (platform::GameObject* number : Roots(name))
            if (auto* txt = number->GetComponentInChildren<platform::TextRenderer>(true))
                texts.push_back(txt->text);
        return texts;
    }
    // Pooled objects of a kind that are out (active) right now.
    int Out(const std::string& kind) {
        platform::GameObject* group = engine.Find("Pool");
        platform::Transform* holder = group ? group->transform.Find(kind) : nullptr;
        int out = 0;
        if (holder)
            for (platform::Transform* copy : holder->Children())
                out += copy->gameObject->ActiveSelf();
        return out;
    }
    bool Listed(const EnemyBase* enemy) const {
        for (const EnemyBase* e : EnemyBase::Listed())
            if (e == enemy) return true;
        return false;
    }
};

}  // namespace enemy_test
