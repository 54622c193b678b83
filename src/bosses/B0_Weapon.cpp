/*
 * Runs the weapon as a cycle driven by animation events. When the idle clip ends, the strike plays
 * if the boss is attacking; its damage event hits the hero, and its end hands control back through
 * the boss's ContinueIdle. Init supplies the animator and the power.
 */
#include "bosses/B0_Weapon.h"

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "bosses/Boss_1.h"
#include "core/GameManager.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerController.h"

namespace {
constexpr const char* kIdle = "WaponBoss0";
constexpr const char* kStrike = "AttackBoos0";
constexpr int kStrikeSound = 55;
constexpr float kStrikePunch = 0.7f;
}  // namespace

void B0_Weapon::Awake() {
    BindEvent("EndIdleAnimation", [this] { EndIdleAnimation(); });
    BindEvent("AttackDamage", [this] { AttackDamage(); });
    BindEvent("EndAttackAnimation", [this] { EndAttackAnimation(); });
}

void B0_Weapon::Init(int _power) {
    animator = GetComponent<platform::Animator>();
    IdleAnimation();
    power = _power;
}

void B0_Weapon::IdleAnimation() {
    if (animator) animator->Play(kIdle);
}

void B0_Weapon::Stop() {
    if (animator) animator->SetEnabled(false);
}

void B0_Weapon::EndIdleAnimation() {
    // isAttack is read only as an idle clip ends, so a strike never cuts one short.
    if (boss && boss->isAttack && animator) animator->Play(kStrike);
}

void B0_Weapon::AttackDamage() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (SoundManager::instance) SoundManager::instance->PlaySound(kStrikeSound);
    // The sound plays even when there is no hero to hit.
    if (PlayerController* hero = Battle::Hero()) hero->Damage_Physical(power, kStrikePunch);
}

void B0_Weapon::EndAttackAnimation() {
    if (boss) boss->ContinueIdle();
}
