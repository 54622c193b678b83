#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "content/EffectTemplates.h"
#include "content/HeroTemplate.h"
#include "core/GameManager.h"
#include "enemies/EnemyBase.h"
#include "fighters/CatController.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "hud/BtnAttack.h"
#include "hud/HPController.h"
#include "hud/UIManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "support/BattleWorld.h"

// A battle scene cut down to the hero: the game state, a level manager that does not run its own
// frames (so tests drive enPos and the enemy list), the HUD pieces the hero reaches, a cat and
// enemies that write down the hits they take.
namespace hero_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHeroY = -0.92f;  // where the battle scene puts his feet

struct Hit {
    EnemyBase* enemy;
    int n;
    float punch;
    bool isCrit;
};

class ProbeEnemy : public EnemyBase {
public:
    explicit ProbeEnemy(std::vector<Hit>* hits) : hits_(hits) {}
    void Damage_Melee(int n, float punch, bool isCrit) override {
        hits_->push_back({this, n, punch, isCrit});
    }

private:
    std::vector<Hit>* hits_;
};

struct HeroScene : testing_support::BattleWorld {
    platform::Image* hpLine = nullptr;
    BtnAttack* btnLeg = nullptr;
    BtnAttack* btnPistol = nullptr;
    CatController* cat = nullptr;
    PlayerController* hero = nullptr;
    PlayerAnimator* anim = nullptr;
    platform::Animator* body = nullptr;
    platform::Animator* legs = nullptr;
    std::vector<Hit> hits;

    HeroScene() : BattleWorld(false) {
        engine.RegisterScene("Home", [](platform::Engine&) {});
        BuildLevelManager();
        Battle::State()->enPos = 100000;  // no active enemy until a test says so
    }

    // The fighter, or the home figure, at x with the level started (Init).
    void Begin(float x = 0, bool fighter = true) {
        platform::Template recipe =
            fighter ? content::HeroTemplate() : content::HeroFigureTemplate();
        platform::GameObject* go = engine.Instantiate(recipe, {x, kHeroY});
        hero = go->GetComponent<PlayerController>();
        anim = go->GetComponent<PlayerAnimator>();
        body = anim->animator;
        legs = anim->legsAnimator;
        hero->btnLeg = btnLeg;
        hero->btnPistol = btnPistol;
        lm->player = hero;
        hero->Init();
        Frames(1);
    }

    // The hero standing where he fights: the nearest active enemy's front edge 2 units ahead.
    void StandBeforeEnemy() {
        Battle::State()->enPos = 2;
        Begin(0);
        AddEnemy(2.5f);
    }

    ProbeEnemy* AddEnemy(float x, float y = kHeroY, bool tagged = true) {
        platform::GameObject* go = engine.CreateObject("Enemy");
        if (tagged) go->tag = "Enemy";
        go->transform.localPosition = {x, y};
        go->AddComponent<platform::BoxArea>()->size = {1, 1.5f};
        auto* enemy = go->AddComponent<ProbeEnemy>(&hits);
        enemy->isActive = true;
        Battle::State()->enemyArr.push_back(enemy);
        return enemy;
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            engine.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }
    float X() const { return hero->transform().Position().x; }
    std::string Clip() const { return body->CurrentState(); }

private:
    void BuildLevelManager() {
        AddLevelManager()->SetEnabled(false);
        lm->GM = gm;
        lm->numDamagTemplate = content::DamageNumberTemplate();
        Battle::LM = lm;
        auto* ui = engine.CreateObject("UI")->AddComponent<UIManager>();
        ui->hpController = engine.CreateObject("HP")->AddComponent<HPController>();
        hpLine = ui->hpController->gameObject->AddComponent<platform::Image>();
        ui->hpController->line = hpLine;
        lm->uiManager = ui;
        btnLeg = engine.CreateObject("BtnLeg")->AddComponent<BtnAttack>();
        btnPistol = engine.CreateObject("BtnPistol")->AddComponent<BtnAttack>();
        btnPistol->attackName = SuperAttackName::Pistol;
        cat = engine.CreateObject("Cat")->AddComponent<CatController>();
        lm->cat = cat;
    }
};

}  // namespace hero_test
