/*
 * Replaces the base blow with a bottle that starts at the hand and carries power.
 */
#include "enemies/EnemyLauncher.h"

#include "enemies/Bottle.h"
#include "enemies/Thrown.h"

void EnemyLauncher::Attack() {
    platform::Vec3 hand = PointOf(launchPoint, *this);
    if (auto* thrown = Thrown<Bottle>(GetEngine(), throwTemplate, hand)) thrown->Init(hand, power);
}
