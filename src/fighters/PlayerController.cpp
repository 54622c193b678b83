/*
 * Runs the hero in battle: movement each fixed step, a choice of action at each clip end, damage
 * dealt when a clip's event calls an attack method, and damage taken. CheckState puts running
 * first, then queued orders, then a punch or idling. Init must come before Activate, since it sets
 * GM and the stats that the rest relies on. A fatal hit goes through Die, which stops the fight,
 * and then HandOverDeath, which arranges the way home.
 */
#include "fighters/PlayerController.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleEnemy.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "core/AccessOptions.h"
#include "core/GameManager.h"
#include "fighters/CatController.h"
#include "fighters/FighterStep.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerSkin.h"
#include "hud/BtnAttack.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

constexpr Fighter::Reach kReach{4, 3, 2, 9};  // stop running, step, stand, run again
// Wider than the step distance of 3, so he can already punch while stepping up.
constexpr float kPunchDistance = 3.5f;
constexpr float kKnockBackDecay = 0.05f;
constexpr float kCameraLead = 2;
constexpr float kPunchPush = 0.3f;
constexpr float kKickPushMin = 0.4f;
constexpr float kKickPushMax = 0.6f;
constexpr float kShotPush = 0.5f;
constexpr float kRecoil = 0.4f;
constexpr int kCritFactor = 3;
constexpr int kCoffeeFactor = 2;
constexpr int kKickSound = 22;
constexpr int kShotSound = 7;
constexpr int kDeathMusic = 51;
constexpr float kExitDelay = 3;
constexpr float kNumberGround = -0.92f;
constexpr const char* kNumberLayer = "Layr_2";

}  // namespace

PlayerController::PlayerController() : Fighter(kReach) {}

void PlayerController::FixedUpdate() {
    if (!isActive || !GM) return;
    Move(FighterStep{speedX, kKnockBackDecay}, kCameraLead);
}

bool PlayerController::IsRunning() const {
    return state == State::Run;
}

// A kick is carried out where it started.
bool PlayerController::HoldsItsGround() const {
    // Makes CheckDistance return at once, so during a kick he neither starts stepping nor is set
    // back from the front.
    return state == State::Leg_Attack;
}

void PlayerController::StartRun() {
    state = State::Run;
    playerAnimator->PlayAnimation(state);
}

void PlayerController::EndRun() {
    state = State::Idle;
    playerAnimator->PlayAnimation(state);
    // Chooses the next action without waiting for the idle clip to end. This cannot start another
    // run straight away: a run stops at 4 or less and begins only beyond 9.
    CheckState();
}

void PlayerController::Legs(bool stepping) {
    if (stepping)
        playerAnimator->Legs_Play();
    else
        playerAnimator->Legs_Stop();
}

void PlayerController::CheckState() {
    // An order waits while he runs; otherwise it goes before the punch.
    if (!isActive || !GM) return;
    Check_For_Run();
    if (state == State::Run) return;
    if (!superAttackArr.empty()) {
        // The name is passed by value, so erasing the entry afterwards does not affect the attack
        // just started.
        StartSuperAttack(superAttackArr.front());
        superAttackArr.erase(superAttackArr.begin());
        return;
    }
    bool inReach = !Battle::NoEnemies() && Distance() < kPunchDistance;
    state = inReach ? State::Mele_Attack : State::Idle;
    playerAnimator->PlayAnimation(state);
}

void PlayerController::StartSuperAttack(SuperAttackName name) {
    if (name == SuperAttackName::Pistol) {
        state = State::Pistol;
        playerAnimator->PlayAnimation(state);
        if (btnPistol) btnPistol->StartReload();
    } else if (name == SuperAttackName::Leg) {
        state = State::Leg_Attack;
        playerAnimator->PlayAnimation(state);
        if (btnLeg) btnLeg->StartReload();
        // A kick skips the distance checks that would normally end a step, so the step is ended
        // here. Otherwise he would keep walking through the kick.
        if (isStep) {
            playerAnimator->Legs_Stop();
            isStep = false;
        }
    }
}

void PlayerController::Melee_Attack() {
    if (!GM || Battle::NoEnemies()) return;
    // Sounds before the target is looked for, so a punch that reaches nobody is heard too.
    if (SoundManager::instance) SoundManager::instance->Player_Hit();
    BattleEnemy* target = GetNearestEnemyID();
    if (!target) return;
    // The draw is 0 to 99, so a crit of 15 means 15 in 100. A critical hit replaces the coffee
    // bonus and does not stack with it: a power of 10 deals 30 on a critical hit, 20 with coffee
    // and 10 otherwise.
    if (platform::Random::Range(0, 100) < crit)
        target->Damage_Melee(power * kCritFactor, kPunchPush, true);
    else if (x2factor == 1)
        target->Damage_Melee(power, kPunchPush, false);
    else
        target->Damage_Melee(power * kCoffeeFactor, kPunchPush, true);
}

void PlayerController::Leg_Attack() {
    if (!GM || Battle::NoEnemies()) return;
    // Unlike the punch, the kick hits every enemy area found in the box, each with a push of its
    // own.
    int n = Query(attackBox);
    for (int i = n - 1; i >= 0; --i) {
        if (!IsEnemy(mcolliders[i])) continue;
        if (BattleEnemy* enemy = EnemyOf(mcolliders[i]))
            enemy->Damage_Melee(legPower, platform::Random::Range(kKickPushMin, kKickPushMax),
                                true);
    }
    if (SoundManager::instance) SoundManager::instance->PlayPlayerSound(kKickSound);
}

void PlayerController::Pistol_Attack() {
    if (!GM) return;
    if (SoundManager::instance) SoundManager::instance->PlayPlayerSound(kShotSound);
    // Set before the enemy check, so a shot at nobody still recoils.
    curSpeed = kRecoil;
    if (Battle::NoEnemies()) return;
    if (BattleEnemy* target = GetNearestEnemyID()) target->Damage_Melee(gunPower, kShotPush, true);
}

void PlayerController::Damage_Physical(int n, float punch) {
    if (!isActive || !GM) return;
    // Armour is taken off the hit: 30 against 12 leaves 18, and 5 against 12 is clamped to 0, so
    // armour never heals. Subtracting as floats avoids integer overflow, and clamping before the
    // cast keeps the result within his health.
    float raw = static_cast<float>(Accessibility::Options().Hit(n)) - static_cast<float>(armor);
    int dmg = static_cast<int>(std::clamp(raw, 0.0f, std::max(maxHp, 0.0f)));
    curHp -= static_cast<float>(dmg);
    // Replaces any push still under way, and applies even when armour absorbs the whole hit.
    curSpeed = punch;
    LevelManager* lm = Battle::Level();
    if (lm) lm->NumDamag(transform().Position(), kNumberGround, kNumberLayer, dmg, false);
    if (curHp <= 0) {
        curHp = 0;
        // Cleared before the death steps, so further hits return at the top and he dies only once.
        isActive = false;
        Die();
        HandOverDeath();
    }
    // Also reached after a fatal hit, so the bar ends at 0. A maxHp of 0 gives 0 without a
    // division.
    if (lm && lm->uiManager) lm->uiManager->UpdateHP(maxHp > 0 ? curHp / maxHp : 0);
}

// The cat drags the fallen hero off and leaves by itself; alone, the hero leaves after a while.
void PlayerController::HandOverDeath() {
    if (LevelManager* lm = Battle::Level()) {
        // Exactly one branch arranges the exit: the cat schedules it itself when its drag begins.
        if (GM->isCat != 0 && Battle::Cat())
            Battle::Cat()->PlayerDeath();
        else
            lm->DelayExitToHome(kExitDelay);
    }
    if (BattleState* battle = Battle::State())
        for (const platform::Ref<BattleEnemy>& enemy : battle->enemyArr)
            if (enemy) enemy->Stop();
}

void PlayerController::Die() {
    isDie = true;
    if (BattleState* battle = Battle::State()) battle->GameplayStop();
    // Puts time back to its normal rate; clearing isSpeedAvailable below goes with it.
    platform::Time::SetTimeScale(1);
    if (LevelManager* level = Battle::Level()) level->isSpeedAvailable = false;
    playerAnimator->Death();
    if (SoundManager::instance) SoundManager::instance->PlayMusic(kDeathMusic, false);
}

void PlayerController::Stop() {
    isActive = false;
    state = State::Idle;
    playerAnimator->PlayAnimation(state);
    playerAnimator->Legs_Stop();
    // Cleared with the legs, so that CheckDistance can start them again later.
    isStep = false;
}

void PlayerController::Init() {
    GM = GameManager::instance;
    playerAnimator->Init();
    power = 10;
    Change_Skin();
    // Health adds the upgrade and the head worn, damage the upgrade and the weapon; armour comes
    // from the body alone. He starts at full health.
    maxHp = curHp = static_cast<float>(GameManager::GetValue(0, GM->upgrade[0]) +
                                       GameManager::GetValue(10, GM->headID));
    power = GameManager::GetValue(1, GM->upgrade[1]) + GameManager::GetValue(12, GM->weaponID);
    crit = GameManager::GetValue(2, GM->upgrade[2]);
    legPower = GameManager::GetValue(3, GM->upgrade[3]);
    gunPower = GameManager::GetValue(4, GM->upgrade[4]);
    armor = GameManager::GetValue(11, GM->bodyID);
    // Only ever switches the bonus on; StopCoffe is what sets it back to 1.
    if (GM->isCoffee) x2factor = kCoffeeFactor;
    if (GM->curLevel == 0) LogStats();
}

void PlayerController::LogStats() const {
    std::ostringstream line;
    // Prints whole numbers, such as " HP: 120, Dmg: 15, Arm: 3".
    line << std::fixed << std::setprecision(0) << " HP: " << maxHp << ", Dmg: " << power
         << ", Arm: " << armor;
    platform::Log::Detail(line.str());
}

void PlayerController::Activate() {
    isActive = true;
}

// Orders wait here until CheckState takes them, one at a time and in order.
void PlayerController::AddSuperAttack(SuperAttackName spell_Name) {
    superAttackArr.push_back(spell_Name);
}

void PlayerController::StopCoffe() {
    x2factor = 1;
}

void PlayerController::Dance() {
    playerAnimator->Dance();
}

void PlayerController::Change_Skin() {
    // Fetched here as well, so the figure can be dressed before Init has run.
    if (!GM) GM = GameManager::instance;
    if (!GM) return;
    PlayerSkin::Dress(*GM, body, head, shoulderR, shoulderL, weapon);
    PlayerSkin::SetSprite(pistol,
                          GM->isPistol == 1 ? "Player/Weapon/Pistol" : "Player/Weapon/ArmL_0");
}

void PlayerController::NextSkin() {
    if (!GM) GM = GameManager::instance;
    if (!GM) return;
    // Changes the shared GameManager, not just the look. Health, damage and armour follow only at
    // the next Init, which reads these numbers.
    GM->bodyID += 1;
    GM->headID += 1;
    GM->weaponID += 1;
    Change_Skin();
}
