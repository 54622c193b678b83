/*
 * Runs an enemy from its listing in the battle to its removal. Init reads the stats, lists the
 * enemy and starts Activation, which waits for the camera and then sets isActive, the flag that
 * gates attacks, burn ticks and death. Clip events drive the fight: EndAnimation picks the next
 * clip and Attack lands the blow. The damage entry points funnel into the virtual Damage, which
 * only lowers curHp; the next UpdateData of an active enemy sees zero and calls Death, then Free.
 */
#include "enemies/EnemyBase.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/EnemyStats.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "core/Saturating.h"
#include "effects/GravityObject.h"
#include "effects/IParticleEffect.h"
#include "effects/Money.h"
#include "effects/ObjectPooler.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerController.h"
#include "hud/EnHp.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SortingGroup.h"
#include "platform/Time.h"

using platform::GameObject;
using platform::Random;
using platform::Routine;
using platform::Time;
using platform::Vec3;
using platform::WaitSeconds;

namespace {
constexpr float kActivationPoll = 0.1f;  // seconds between two looks at the camera
constexpr float kBurnTick = 0.5f;        // seconds between two burn ticks
constexpr float kKnockDecay = 0.05f;     // knock-back speed lost per fixed step
constexpr float kRewardShare = 0.8f;     // of the money value, credited on death
constexpr float kHitSpread = 0.5f;       // hit sparks land this far off the effect point
constexpr int kMoneyNotes = 3;
}  // namespace

void EnemyBase::Awake() {
    BindEvent("EndAnimation", [this] { EndAnimation(); });
    BindEvent("Attack", [this] { Attack(); });
}

// A dropped enemy (scene change, a stray destroy) must not stay listed as a dangling pointer.
void EnemyBase::OnDestroy() {
    // Free sets isFree before it destroys the object, so an enemy already unlisted there is not
    // searched for again here.
    if (isFree || !GameManager::instance) return;
    isFree = true;
    Unlist();
}

void EnemyBase::FixedUpdate() {
    if (curSpeed <= 0) {
        curSpeed = 0;
        return;
    }
    // Never below rest: the last step of an odd punch must not pull the enemy left.
    curSpeed = std::max(0.0f, curSpeed - kKnockDecay);
    // Speed is in units per fixed step and decays before the move: a punch of 0.2 shifts the enemy
    // by 0.15, 0.1 and 0.05, about 0.3 in all.
    transform().localPosition.x += curSpeed;
}

void EnemyBase::Init(int _curLine, int _curNum) {
    InitAs(_curLine, _curNum, "_Idle");
}

void EnemyBase::InitAs(int _curLine, int _curNum, const std::string& firstState) {
    GM = GameManager::instance;
    hpLine = gameObject->GetComponentInChildren<EnHp>(true);
    // Must come before ChangeState, which without an animator records the state but plays nothing.
    animator = GetComponent<platform::Animator>();
    ChangeState(firstState);
    ReadStats();
    curLine = _curLine;
    layName = "Layer_" + std::to_string(_curLine);
    curNum = _curNum;
    if (auto* sort = GetComponent<platform::SortingGroup>()) {
        sort->sortingLayerName = layName;
        sort->sortingOrder = curNum;
    }
    // Started after ReadStats, so that the first attackTime is worked out from this enemy's own
    // attackDelay.
    StartRoutine("Activation", Activation());
    if (BattleState* battle = Battle::State()) battle->enemyArr.push_back(this);
}

void EnemyBase::ReadStats() {
    const battle::EnemyStatRow& row = battle::enemyStats.at(id);
    maxHp = curHp = row.At("hp");
    power = static_cast<int>(row.At("power"));
    attackDelay = row.At("delay");
    // The table holds hundredths: 30 becomes a knock-back of 0.3.
    punch = row.At("punch") / 100;
    green = static_cast<int>(row.At("green"));
}

Routine EnemyBase::Activation() {
    // The battle is looked up afresh on each pass, as it may end during a wait. Without one the
    // loop stops and the enemy becomes active at once.
    while (Battle::State() && transform().Position().x - Battle::State()->camPosX >= attackDistance)
        co_await WaitSeconds{kActivationPoll};
    isActive = true;
    attackTime = Time::time() + attackDelay;
    if (SoundManager::instance) SoundManager::instance->PlayWithCheck(ActivationSound);
}

void EnemyBase::UpdateData() {
    if (!isActive) return;
    // The exact comparison holds because Damage clamps anything below zero to 0. An enemy brought
    // to zero while inactive stays listed until it is active.
    if (curHp == 0) {
        Death();
        Free();
        return;
    }
    float x = front_point ? front_point->transform.Position().x : transform().Position().x;
    BattleState* battle = Battle::State();
    // Keeps the smallest x, so enPos ends up at the foremost active enemy whatever order they are
    // updated in.
    if (battle && x < battle->enPos) battle->enPos = x;
}

void EnemyBase::EndAnimation() {
    float now = Time::time();
    // Checked only when a clip ends, so attackDelay is a minimum: with a delay of 2 seconds the
    // next swing starts at the first clip end after that.
    if (isActive && attackTime < now) {
        ChangeState("_Attack");
        attackTime = now + attackDelay;
    } else {
        ChangeState("_Idle");
    }
}

// A stopped enemy's swing still in the air lands on nobody.
void EnemyBase::Attack() {
    if (!isActive) return;
    if (PlayerController* hero = Battle::Hero()) hero->Damage_Physical(power, punch);
    if (SoundManager::instance) SoundManager::instance->PlayWithCheck(AttackSound);
}

void EnemyBase::ChangeState(const std::string& newState) {
    state = newState;
    if (!animator) return;
    // Resets the animator first, so that asking for the clip already playing starts it over.
    animator->Rebind();
    animator->Play(type + newState);
}

// The parameter punch hides the field of that name, which is the force of this enemy's own blows.
// Each hit replaces the remaining knock-back instead of adding to it, so a burn tick, with punch
// 0, stops a slide. Only an idle enemy flinches; a swing in progress is not interrupted.
void EnemyBase::Damage(int n, float punch, bool isCrit) {
    curHp -= static_cast<float>(n);
    curSpeed = punch;
    DamageInfo(n, isCrit);
    if (curHp < 0)
        curHp = 0;
    else if (state == "_Idle")
        ChangeState("_Hit");
    if (hpLine && maxHp > 0) hpLine->UpdateHp(curHp / maxHp);
}

void EnemyBase::Damage_Melee(int n, float punch, bool isCrit) {
    Hit_fx();
    Damage(n, punch, isCrit);
}

void EnemyBase::Damage_Paw(int n, float punch, bool isCrit) {
    GetEngine().Instantiate(clawsTemplate, FxPosition());
    Damage(n, punch, isCrit);
}

void EnemyBase::Damage_Gun(int n, float punch, bool isCrit) {
    Hit_fx();
    Damage(n, punch, isCrit);
}

void EnemyBase::Damage_Exposion(int n) {
    // Explosions do not push, and their number is shown as a critical hit.
    Damage(n, 0, true);
}

void EnemyBase::DamageInfo(int n, bool isCrit) {
    LevelManager* lm = Battle::Level();
    if (!lm) return;
    float ground = transform().Position().y;
    if (isCrit)
        lm->NumCrit(FxPosition(), ground, layName, n, true);
    else
        lm->NumDamag(FxPosition(), ground, layName, n, true);
}

void EnemyBase::Hit_fx() {
    float dx = Random::Range(-kHitSpread, kHitSpread);
    float dy = Random::Range(-kHitSpread, kHitSpread);
    SpawnEffect(PooledObjectType::hit_fx, FxPosition() + Vec3{dx, dy, 0});
}

void EnemyBase::Flame(int _power) {
    // A burning enemy ignores further flames, even stronger ones: the first power stays, and a
    // second routine would double the ticks.
    if (isFlame) return;
    isFlame = true;
    flamePower = _power;
    GetEngine().Instantiate(flameTemplate, FxPosition(), gameObject);
    StartRoutine("Damage_Flame", Damage_Flame());
}

Routine EnemyBase::Damage_Flame() {
    // The loop has no exit of its own. The first tick does not wait, and ticks that fall while the
    // enemy is inactive are skipped, not saved up.
    for (;;) {
        if (isActive) Damage(flamePower, 0, false);
        co_await WaitSeconds{kBurnTick};
    }
}

void EnemyBase::Death() {
    // The share is cut to a whole number, so a value of 33 credits 26. The saturating sum keeps a
    // huge balance from overflowing.
    GM->green =
        SaturatingAdd(GM->green, static_cast<int>(static_cast<float>(green) * kRewardShare));
    if (LevelManager* level = Battle::Level())
        level->KillEnemy(FxPosition(), transform().Position().y, layName);
    Deth_fx();
    SoundDie();
}

// Kept apart from the reward and the kill count, so that kinds with their own Death can still use
// the same effects. Head is virtual for a kind whose head may already be gone.
void EnemyBase::Deth_fx() {
    SpawnEffect(PooledObjectType::die_fx, FxPosition());
    Head();
    Throw(boneTemplate1, FxPosition());
    Throw(boneTemplate2, FxPosition());
    CreateMoney();
}

void EnemyBase::Head() {
    Throw(headTemplate, head_point ? head_point->transform.Position() : FxPosition());
}

void EnemyBase::SoundDie() {
    if (SoundManager::instance) SoundManager::instance->Death();
}

void EnemyBase::CreateMoney() {
    if (!ObjectPooler::pool) return;
    for (int i = 0; i < kMoneyNotes; ++i) {
        GameObject* note = ObjectPooler::pool->SpawnFromPool(PooledObjectType::green, FxPosition());
        if (auto* money = note ? note->GetComponent<Money>() : nullptr)
            money->Init(transform().Position().y, layName);
    }
}

void EnemyBase::Free() {
    if (isFree) return;
    // Set before Destroy, so that OnDestroy finds the work done.
    isFree = true;
    Unlist();
    GetEngine().Destroy(gameObject);
}

void EnemyBase::Stop() {
    // This also halts UpdateData, so a stopped enemy can still lose health but no longer dies from
    // it.
    isActive = false;
    StopRoutine("Activation");  // inactive for good, even if the camera comes near later
}

Vec3 EnemyBase::FxPosition() const {
    return fx_point ? fx_point->transform.Position() : transform().Position();
}

void EnemyBase::SpawnEffect(PooledObjectType kind, Vec3 position) {
    if (!ObjectPooler::pool) return;
    GameObject* fx = ObjectPooler::pool->SpawnFromPool(kind, position);
    if (auto* effect = fx ? fx->GetComponent<IParticleEffect>() : nullptr) effect->Init(layName);
}

void EnemyBase::Throw(const platform::Template& debris, Vec3 position) {
    GameObject* made = GetEngine().Instantiate(debris, position);
    if (auto* fall = made ? made->GetComponent<GravityObject>() : nullptr)
        fall->Init(transform().Position().y, layName, true);
}

// Returns a separate vector, so enemies may leave enemyArr while a caller walks the result. The
// pointers are plain ones and should not be kept beyond that use. Entries whose object is gone are
// skipped.
std::vector<EnemyBase*> EnemyBase::Listed() {
    std::vector<EnemyBase*> listed;
    if (const BattleState* battle = Battle::State())
        for (const platform::Ref<BattleEnemy>& enemy : battle->enemyArr)
            if (enemy) listed.push_back(static_cast<EnemyBase*>(enemy.Get()));
    return listed;
}

// Searched from the end, as the list is walked from the end every frame.
void EnemyBase::Unlist() {
    BattleState* battle = Battle::State();
    if (!battle) return;
    std::vector<platform::Ref<BattleEnemy>>& list = battle->enemyArr;
    auto found = std::find(list.rbegin(), list.rend(), this);
    // A reverse iterator's base is one place past its element, so stepping on once before taking
    // it gives the found enemy itself.
    if (found != list.rend()) list.erase(std::next(found).base());
}
