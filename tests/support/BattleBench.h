#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/CameraController.h"
#include "battle/LevelManager.h"
#include "content/CatTemplate.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/HeroTemplate.h"
#include "content/LoaderScene.h"
#include "content/SoundClips.h"
#include "core/GameManager.h"
#include "effects/ObjectPooler.h"
#include "enemies/EnemyBase.h"
#include "fighters/CatAnimator.h"
#include "fighters/CatController.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "hud/BtnAttack.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Random.h"
#include "support/BattleWorld.h"

// A battle cut down to what the thrown objects and the cat touch: the game state on a fresh save,
// the sound manager with its channels and clips, the level manager running its frames (it
// updates the listed enemies and throws the numbers, but never wins: the level is a "movie"), the
// pool, the camera, the grenade burst and the hero. Enemies are the real templates.
namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHeroY = -0.92f;
constexpr float kCatY = -1.2f;
constexpr int kThug = 0;  // template entry: 80 hit points

struct BattleBench : testing_support::BattleWorld {
    SoundManager* sm = nullptr;
    CameraController* camera = nullptr;
    PlayerController* hero = nullptr;
    CatController* cat = nullptr;
    BtnAttack* btnPaws = nullptr;
    BtnAttack* btnMachinegun = nullptr;
    BtnAttack* btnGrenade = nullptr;
    BtnAttack* btnFlame = nullptr;
    std::vector<platform::Template> templates = content::EnemyTemplates();

    // The hero stands at heroX; a still hero neither walks nor fights (no moves, no clips and so
    // no punches), but takes hits.
    explicit BattleBench(float heroX = 0, bool stillHero = true) {
        platform::Random::Seed(11);
        engine.RegisterScene("Home", [](platform::Engine&) {});
        BuildSound();
        AddLevelManager()->isMovie = true;
        lm->numDamagTemplate = content::DamageNumberTemplate();
        lm->numCritTemplate = content::CritNumberTemplate();
        content::MakeObjectPooler(engine);
        BuildCamera();
        BuildGrenadeFx();
        hero = engine.Instantiate(content::HeroTemplate(), {heroX, kHeroY, 0})
                   ->GetComponent<PlayerController>();
        hero->SetEnabled(!stillHero);
        hero->GetComponent<platform::Animator>()->SetEnabled(!stillHero);
        lm->player = hero;
        camera->hero = hero->gameObject;
    }

    // The cat, joined and wired to its four buttons, as the battle scene has it; before Begin.
    CatController* AddCat(float x) {
        gm->isCat = 1;
        cat = engine.Instantiate(content::CatTemplate(), {x, kCatY, 0})
                  ->GetComponent<CatController>();
        lm->cat = cat;
        cat->btnPaws = btnPaws = Button("Btn_Paws", SuperAttackName::Paws);
        cat->btnMachinegun = btnMachinegun = Button("Btn_Machinegun", SuperAttackName::Machinegun);
        cat->btnGrenade = btnGrenade = Button("Btn_Grenade", SuperAttackName::Grenade);
        cat->btnFlame = btnFlame = Button("Btn_Flame", SuperAttackName::Flame);
        return cat;
    }

    // The first frame: the level manager starts the hero (and the cat, if it has one) and an empty
    // level.
    void Begin() { Frames(1); }

    // A thug as the spawner makes one, awake at once; it only takes hits and never strikes back,
    // so the hero stays on his feet however long a test runs.
    EnemyBase* Enemy(float x, int lane = 2, int entry = kThug) {
        platform::GameObject* go =
            engine.Instantiate(templates.at(entry), {x, lane * -0.2f - 0.6f, 20});
        auto* enemy = go->GetComponent<EnemyBase>();
        enemy->Init(lane, static_cast<int>(Battle::State()->enemyArr.size()));
        enemy->StopRoutine("Activation");
        enemy->isActive = true;
        enemy->attackTime = 1e9f;
        return enemy;
    }

    float HeroX() const { return hero->transform().Position().x; }
    float CatX() const { return cat->transform().Position().x; }
    std::string CatClip() const { return cat->catAnimator->animator->CurrentState(); }

    // Whether a general channel holds the slot's clip and has played it.
    bool Played(int slot) const {
        for (platform::AudioSource* c :
             {sm->channel_1, sm->channel_2, sm->channel_3, sm->channel_4, sm->channel_5})
            if (c->Clip() == sm->audioArr[slot] && c->PlayCount() > 0) return true;
        return false;
    }
    bool CatPlayed(int slot) const {
        return sm->channel_cat->Clip() == sm->audioArr[slot] && sm->channel_cat->PlayCount() > 0;
    }
    // Pooled effects of a kind that are out now.
    std::vector<platform::GameObject*> Out(const std::string& kind) {
        std::vector<platform::GameObject*> out;
        platform::GameObject* group = engine.Find("Pool");
        platform::Transform* holder = group ? group->transform.Find(kind) : nullptr;
        if (holder)
            for (platform::Transform* copy : holder->Children())
                if (copy->gameObject->ActiveSelf()) out.push_back(copy->gameObject);
        return out;
    }

private:
    BtnAttack* Button(const char* name, SuperAttackName attack) {
        auto* button = engine.CreateObject(name)->AddComponent<BtnAttack>();
        button->attackName = attack;
        return button;
    }
    void BuildSound() { sm = content::BuildSoundManager(engine); }
    void BuildCamera() {
        platform::GameObject* go = engine.CreateObject("MainCamera");
        go->AddComponent<platform::Camera>();
        camera = go->AddComponent<CameraController>();
        lm->cameraController = camera;
    }
    void BuildGrenadeFx() {
        auto* fx = engine.CreateObject("GrenadeFx")->AddComponent<platform::ParticleEffect>();
        fx->playOnEnable = false;
        lm->grenadeFx = fx;
    }
};

}  // namespace bench
