/*
 * Throws a syringe from the hand; its Init takes the lane, not the start position.
 */
#include "enemies/EnemyDoctor.h"

#include "enemies/Syringe.h"
#include "enemies/Thrown.h"

void EnemyDoctor::Attack() {
    platform::Vec3 hand = PointOf(launchPoint, *this);
    if (auto* thrown = Thrown<Syringe>(GetEngine(), throwTemplate, hand))
        thrown->Init(power, curLine);
}
