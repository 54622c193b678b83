/*
 * Runs an attack in two independent parts: the bats, made once in Init and launched again at each
 * Attack, and the Bite routine, which hurts the hero on its own timer. Damage leaves curSpeed
 * alone, which is what keeps this boss in place.
 */
#include "bosses/Boss_2.h"

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "enemies/Bat.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"

namespace {
constexpr int kBats = 10;
constexpr float kFirstBatTime = 5.5f;  // each later bat stays 0.3 s longer
constexpr float kBatTimeStep = 0.3f;
constexpr int kBites = 5;
constexpr float kFirstBite = 1.5f;
constexpr float kBiteGap = 0.5f;
constexpr int kBatsSound = 45;
}  // namespace

Boss_2::Boss_2() : BossBase("Cutscene_4", 20, 0.4f) {}

void Boss_2::Init(int curLine, int _curNum) {
    EnemyBase::Init(curLine, _curNum);
    batsArr.clear();
    for (int i = 0; i < kBats; ++i) {
        platform::GameObject* made = GetEngine().Instantiate(batTemplate, transform().Position());
        // A bat that could not be made is skipped, so batsArr may hold fewer than ten.
        if (!made) continue;
        made->SetActive(false);
        if (auto* bat = made->GetComponent<Bat>()) batsArr.emplace_back(bat);
    }
}

void Boss_2::Damage(int n, float /*punch*/, bool isCrit) {
    curHp -= static_cast<float>(n);
    DamageInfo(n, isCrit);
    if (curHp < 0)
        curHp = 0;
    else if (state == "_Idle")
        ChangeState("_Hit");
    ShowHp();
}

void Boss_2::Attack() {
    numBite = kBites;
    StartRoutine("Bite", Bite());
    if (SoundManager::instance) SoundManager::instance->PlaySound(kBatsSound);
    // The stagger makes the times run from 5.5 s for the first bat to 8.2 s for the tenth.
    for (size_t i = 0; i < batsArr.size(); ++i)
        if (Bat* bat = batsArr[i].Get())
            bat->Init(transform().Position(), kFirstBatTime + kBatTimeStep * static_cast<float>(i));
}

platform::Routine Boss_2::Bite() {
    co_await platform::WaitSeconds{kFirstBite};
    for (;;) {
        if (PlayerController* hero = Battle::Hero()) hero->Damage_Physical(power, 0);
        numBite -= 1;
        // Tested before the wait, so the routine ends with the fifth bite: they fall 1.5, 2, 2.5,
        // 3 and 3.5 s after the attack.
        if (numBite <= 0) co_return;
        co_await platform::WaitSeconds{kBiteGap};
    }
}

// The bats fly on; only the bites stop.
void Boss_2::Defeat() {
    StopRoutine("Bite");
    BossBase::Defeat();
}
