#include "bosses/Boss_3.h"

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "enemies/Thrown.h"

namespace {
constexpr platform::Vec3 kDogOffset{8, -0.5f, 0};
constexpr int kDogLane = 7;
constexpr int kDogOrder = 1;
}  // namespace

Boss_3::Boss_3() : BossBase("Final", 10, 0.8f) {}

// A clip still running after his fall calls nobody.
void Boss_3::Attack() {
    if (curHp == 0) return;
    platform::Vec3 at = transform().Position() + kDogOffset;
    if (auto* dog = Thrown<EnemyBase>(GetEngine(), dogTemplate, at)) dog->Init(kDogLane, kDogOrder);
}

// Every other enemy drops to 0 and dies at its own next update, a sleeping one once it wakes.
void Boss_3::Defeat() {
    for (EnemyBase* enemy : EnemyBase::Listed()) enemy->curHp = 0;
    BossBase::Defeat();
}

void Boss_3::Report() {
    if (GM->isFinal != 0) return;
    BossBase::Report();
    GM->isFinal = 1;
}
