/*
 * isHead steers all three overrides: while it is set, the head clip plays and Attack throws;
 * afterwards the base blow takes over.
 */
#include "enemies/EnemyDualAttack.h"

#include "enemies/Bottle.h"
#include "enemies/Thrown.h"
#include "platform/Time.h"

void EnemyDualAttack::EndAnimation() {
    float now = platform::Time::time();
    if (isActive && attackTime < now) {
        ChangeState(isHead ? "_HeadAttack" : "_Attack");
        attackTime = now + attackDelay;
    } else {
        ChangeState("_Idle");
    }
}

void EnemyDualAttack::Attack() {
    if (!isHead) {
        EnemyBase::Attack();
        return;
    }
    // Cleared before the throw, so the head is spent even if no bottle gets made.
    isHead = false;
    platform::Vec3 hand = PointOf(launchPoint, *this);
    if (auto* thrown = Thrown<Bottle>(GetEngine(), throwTemplate, hand)) thrown->Init(hand, power);
    if (head) head->SetActive(false);
}

void EnemyDualAttack::Head() {
    if (isHead) EnemyBase::Head();
}
