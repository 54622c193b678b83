/*
 * The blow is a bomb started at the hand with this enemy's power.
 */
#include "enemies/EnemyBomb.h"

#include "enemies/Bomb.h"
#include "enemies/Thrown.h"

void EnemyBomb::Attack() {
    platform::Vec3 hand = PointOf(launchPoint, *this);
    if (auto* thrown = Thrown<Bomb>(GetEngine(), throwTemplate, hand)) thrown->Init(hand, power);
}
