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

constexpr float kStopRunDistance = 4;
constexpr float kStartStepDistance = 3;
constexpr float kStandDistance = 2;
constexpr float kRunDistance = 9;
constexpr float kPunchDistance = 3.5f;
constexpr float kKnockBackDecay = 0.05f;
constexpr float kCameraLead = 2;
constexpr float kTargetBound = 999;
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
constexpr const char* kEnemyTag = "Enemy";

// Whoever owns the area: the enemy's hit area sits on the enemy or on one of its children.
BattleEnemy* EnemyOf(platform::BoxArea* area) {
    return area->gameObject->GetComponentInParent<BattleEnemy>();
}

// An enemy freed this frame still has its area until the frame ends; it takes no more hits.
bool IsEnemy(platform::BoxArea* area) {
    return area->gameObject->tag == kEnemyTag && !area->gameObject->IsDestroyed();
}

}  // namespace

void PlayerController::FixedUpdate() {
    if (!isActive || !GM) return;
    CheckDistance();
    platform::Vec3 p = transform().Position();
    p.x = FighterStep{speedX, kKnockBackDecay}.Next(p.x, state == State::Run, isStep, curSpeed);
    transform().SetPosition(p);
    Battle::LeadCamera(p.x + kCameraLead);
}

float PlayerController::Distance() const { return Battle::EnemyFront() - transform().Position().x; }

void PlayerController::CheckDistance() {
    if (state == State::Leg_Attack) return;
    float d = Distance();
    if (state == State::Run) {
        if (d <= kStopRunDistance) {
            state = State::Idle;
            playerAnimator->PlayAnimation(state);
            CheckState();
        }
        return;
    }
    if (d > kStartStepDistance && !isStep) {
        isStep = true;
        playerAnimator->Legs_Play();
    }
    if (d < kStandDistance) {
        if (isStep) {
            playerAnimator->Legs_Stop();
            isStep = false;
        }
        platform::Vec3 p = transform().Position();
        p.x = Battle::EnemyFront() - kStandDistance;
        transform().SetPosition(p);
    }
}

void PlayerController::Check_For_Run() {
    if (Distance() <= kRunDistance) return;
    playerAnimator->Legs_Stop();
    isStep = false;
    state = State::Run;
    playerAnimator->PlayAnimation(state);
}

void PlayerController::CheckState() {
    if (!isActive || !GM) return;
    Check_For_Run();
    if (state == State::Run) return;
    if (!superAttackArr.empty()) {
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
        if (isStep) {
            playerAnimator->Legs_Stop();
            isStep = false;
        }
    }
}

int PlayerController::QueryReach() {
    mcolliders.fill(nullptr);
    if (!attackBox) return 0;
    return GetEngine().physics->OverlapBox(attackBox->Center(), attackBox->WorldSize(),
                                           mcolliders);
}

BattleEnemy* PlayerController::GetNearestEnemyID() {
    int n = QueryReach();
    platform::BoxArea* nearest = nullptr;
    float bound = transform().Position().x + kTargetBound;
    for (int i = n - 1; i >= 0; --i) {
        if (!IsEnemy(mcolliders[i])) continue;
        float x = mcolliders[i]->transform().Position().x;
        if (x < bound) {
            bound = x;
            nearest = mcolliders[i];
        }
    }
    return nearest ? EnemyOf(nearest) : nullptr;
}

void PlayerController::Melee_Attack() {
    if (!GM || Battle::NoEnemies()) return;
    if (SoundManager::instance) SoundManager::instance->Player_Hit();
    BattleEnemy* target = GetNearestEnemyID();
    if (!target) return;
    if (platform::Random::Range(0, 100) < crit)
        target->Damage_Melee(power * kCritFactor, kPunchPush, true);
    else if (x2factor == 1)
        target->Damage_Melee(power, kPunchPush, false);
    else
        target->Damage_Melee(power * kCoffeeFactor, kPunchPush, true);
}

void PlayerController::Leg_Attack() {
    if (!GM || Battle::NoEnemies()) return;
    int n = QueryReach();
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
    curSpeed = kRecoil;
    if (Battle::NoEnemies()) return;
    if (BattleEnemy* target = GetNearestEnemyID()) target->Damage_Melee(gunPower, kShotPush, true);
}

void PlayerController::Damage_Physical(int n, float punch) {
    if (!isActive || !GM) return;
    float raw = static_cast<float>(Accessibility::Options().Hit(n)) - static_cast<float>(armor);
    int dmg = static_cast<int>(std::clamp(raw, 0.0f, std::max(maxHp, 0.0f)));
    curHp -= static_cast<float>(dmg);
    curSpeed = punch;
    LevelManager* lm = Battle::Level();
    if (lm) lm->NumDamag(transform().Position(), kNumberGround, kNumberLayer, dmg, false);
    if (curHp <= 0) {
        curHp = 0;
        isActive = false;
        Die();
        HandOverDeath();
    }
    if (lm && lm->uiManager) lm->uiManager->UpdateHP(maxHp > 0 ? curHp / maxHp : 0);
}

// The cat drags the fallen hero off and leaves by itself; alone, the hero leaves after a while.
void PlayerController::HandOverDeath() {
    if (LevelManager* lm = Battle::Level()) {
        if (GM->isCat != 0 && Battle::Cat())
            Battle::Cat()->PlayerDeath();
        else
            lm->DelayExitToHome(kExitDelay);
    }
    if (BattleState* battle = Battle::State())
        for (BattleEnemy* enemy : battle->enemyArr) enemy->Stop();
}

void PlayerController::Die() {
    isDie = true;
    if (BattleState* battle = Battle::State()) battle->GameplayStop();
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
    isStep = false;
}

void PlayerController::Init() {
    GM = GameManager::instance;
    playerAnimator->Init();
    power = 10;
    Change_Skin();
    maxHp = curHp = static_cast<float>(GameManager::GetValue(0, GM->upgrade[0]) +
                                       GameManager::GetValue(10, GM->headID));
    power = GameManager::GetValue(1, GM->upgrade[1]) + GameManager::GetValue(12, GM->weaponID);
    crit = GameManager::GetValue(2, GM->upgrade[2]);
    legPower = GameManager::GetValue(3, GM->upgrade[3]);
    gunPower = GameManager::GetValue(4, GM->upgrade[4]);
    armor = GameManager::GetValue(11, GM->bodyID);
    if (GM->isCoffee) x2factor = kCoffeeFactor;
    if (GM->curLevel == 0) LogStats();
}

void PlayerController::LogStats() const {
    std::ostringstream line;
    line << std::fixed << std::setprecision(0) << " HP: " << maxHp << ", Dmg: " << power << ", Arm: " << armor;
    platform::Log::Detail(line.str());
}

void PlayerController::Activate() { isActive = true; }

void PlayerController::AddSuperAttack(SuperAttackName spell_Name) {
    superAttackArr.push_back(spell_Name);
}

void PlayerController::StopCoffe() { x2factor = 1; }

void PlayerController::Dance() { playerAnimator->Dance(); }

void PlayerController::Change_Skin() {
    if (!GM) GM = GameManager::instance;
    if (!GM) return;
    PlayerSkin::Dress(*GM, body, head, shoulderR, shoulderL, weapon);
    PlayerSkin::SetSprite(pistol, GM->isPistol == 1 ? "Player/Weapon/Pistol"
                                                    : "Player/Weapon/ArmL_0");
}

void PlayerController::NextSkin() {
    if (!GM) GM = GameManager::instance;
    if (!GM) return;
    GM->bodyID += 1;
    GM->headID += 1;
    GM->weaponID += 1;
    Change_Skin();
}
