#include "enemies/EnemyDog.h"

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "core/GameManager.h"
#include "core/Saturating.h"
#include "platform/Time.h"

namespace {
constexpr float kRunStep = 0.08f;    // units a frame
constexpr float kRunUntil = 1;       // stops running this far ahead of the camera's x
constexpr float kStandWithin = 2;    // idles rather than runs this close
constexpr float kBiteWithin = 2.5f;  // bites only this close
}  // namespace

void EnemyDog::UpdateData() {
    if (!isActive) return;
    platform::Vec3 p = transform().Position();
    const BattleState* battle = Battle::State();
    if (isRun && battle && p.x - battle->camPosX > kRunUntil) {
        p.x -= kRunStep;
        transform().SetPosition(p);
    }
    EnemyBase::UpdateData();
}

// Asleep, the clip plays on.
void EnemyDog::EndAnimation() {
    if (!isActive) return;
    isRun = false;
    float now = platform::Time::time();
    const BattleState* battle = Battle::State();
    float ahead = battle ? transform().Position().x - battle->camPosX : kBiteWithin;
    if (attackTime < now && ahead < kBiteWithin) {
        ChangeState("_Attack");
        attackTime = now + attackDelay;
    } else if (ahead < kStandWithin) {
        ChangeState("_Idle");
    } else {
        ChangeState("_Run");
        isRun = true;
    }
}

void EnemyDog::Death() {
    GM->green = SaturatingAdd(GM->green, green);
    Deth_fx();
    SoundDie();
}
