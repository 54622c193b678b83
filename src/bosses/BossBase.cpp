/*
 * Carries a boss from his last hit to the next scene. Damage lowers curHp, the next UpdateData
 * finds it at 0 and runs Defeat, and Defeat starts the Explosions routine. That countdown calls
 * EndStage on its way, which books ToCutscene. Subclasses hook in by overriding Defeat, EndStage
 * or Report and calling the base step from there.
 */
#include "bosses/BossBase.h"

#include <utility>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "effects/IParticleEffect.h"
#include "effects/ObjectPooler.h"
#include "fighters/CatAnimator.h"
#include "fighters/CatController.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/Random.h"
#include "platform/Time.h"

using platform::Random;
using platform::Vec3;

namespace {
constexpr float kKnockShare = 0.5f;
constexpr float kBurstSpread = 1;  // explosions land this far either side of the effect point
constexpr int kExplosionSound = 53;
constexpr int kStageEndsAt = 3;  // explosions left when the stage ends
constexpr float kCutsceneDelay = 5.5f;
constexpr float kFade = 0.2f;
}  // namespace

BossBase::BossBase(std::string sceneAfter, int explosions, float explosionDelay)
    : numExplosion(explosions),
      sceneAfter_(std::move(sceneAfter)),
      explosionDelay_(explosionDelay) {}

// A boss at 0 stays listed: the level's own end never fires, the explosions end it instead.
void BossBase::UpdateData() {
    if (!isActive) return;
    if (curHp == 0) {
        Defeat();
        return;
    }
    float x = front_point ? front_point->transform.Position().x : transform().Position().x;
    BattleState* battle = Battle::State();
    // Keeps the smaller value: a boss at x 6 pulls an enPos of 9 down to 6 but leaves one of 4
    // alone.
    if (battle && x < battle->enPos) battle->enPos = x;
}

void BossBase::Damage(int n, float punch, bool isCrit) {
    curHp -= static_cast<float>(n);
    curSpeed = punch * kKnockShare;
    DamageInfo(n, isCrit);
    // UpdateData tests for exactly 0, so an overshoot is clamped: 3 left minus a hit of 10 gives
    // -7, stored as 0.
    if (curHp < 0) curHp = 0;
    ShowHp();
}

void BossBase::ShowHp() {
    LevelManager* level = Battle::Level();
    if (level && level->uiManager && maxHp > 0) level->uiManager->UpdateBossHP(curHp / maxHp);
}

void BossBase::Defeat() {
    if (BattleState* battle = Battle::State()) battle->GameplayStop();
    platform::Time::SetTimeScale(1);
    if (LevelManager* level = Battle::Level()) level->isSpeedAvailable = false;
    // From here on UpdateData returns at its first test, so the defeat runs once although curHp
    // stays 0.
    isActive = false;
    Dance();
    StartRoutine("Explosions", Explosions());
}

void BossBase::Dance() {
    if (PlayerController* hero = Battle::Hero()) {
        hero->Stop();
        if (hero->playerAnimator) hero->playerAnimator->BossDance();
    }
    if (CatController* cat = Battle::Cat()) {
        cat->Stop();
        if (cat->catAnimator) cat->catAnimator->Dance();
    }
}

platform::Routine BossBase::Explosions() {
    while (numExplosion > 0) {
        numExplosion -= 1;
        Explode();
        // The count has already dropped, so out of 20 the 17th explosion ends the stage. The
        // starting number must be at least 4, or this value is never met.
        if (numExplosion == kStageEndsAt) EndStage();
        co_await platform::WaitSeconds{explosionDelay_};
    }
}

void BossBase::Explode() {
    Vec3 at = (fx_point ? fx_point->transform.Position() : transform().Position()) +
              Vec3{Random::Range(-kBurstSpread, kBurstSpread),
                   Random::Range(-kBurstSpread, kBurstSpread), 0};
    ObjectPooler* pool = ObjectPooler::pool.Get();
    platform::GameObject* fx = pool ? pool->SpawnFromPool(PooledObjectType::die_fx, at) : nullptr;
    // Without a pool or a free effect only the picture is left out; the sound still plays.
    if (auto* effect = fx ? fx->GetComponent<IParticleEffect>() : nullptr) effect->Init(layName);
    if (SoundManager::instance) SoundManager::instance->PlaySound(kExplosionSound);
}

// The banner reads the stage before it is raised, the report after.
void BossBase::EndStage() {
    if (LevelManager* level = Battle::Level()) level->ShowLevelComplete();
    GM->curStage += 1;
    Report();
    // The last three explosions take 1.2 s at 0.4 s apart and 2.4 s at 0.8 s, so they are over
    // before the scene changes.
    Invoke(
        "ToCutscene", [this] { ToCutscene(); }, kCutsceneDelay);
}

void BossBase::Report() {
    if (LevelManager* level = Battle::Level()) level->SendStatistic();
}

void BossBase::ToCutscene() {
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene(sceneAfter_, kFade, true);
}
