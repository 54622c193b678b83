#pragma once
#include "content/EnemyClips.h"

// The bosses' clip tables, their parts' and the bats'. Boss clips end in EndAnimation and call
// Attack (the street's boss also Attack2) at their throws.
namespace content {

// "Boss0_Idle", "Boss0_Attack": a bottle from the front hand at 0.45 s, one from the raised hand
// at 0.8 s.
Clips Boss0Clips(const EnemyPose& pose);
// The motorbike's "Moto_Ride": one loop of 1.5 s, the engine (Sund) as it sets off, EndAnimation
// at its end.
Clips MotoClips();
// The weapon's "WaponBoss0" (0.5 s loop ending in EndIdleAnimation) and "AttackBoos0" (0.9 s,
// AttackDamage at 0.5 s, EndAttackAnimation at its end).
Clips WeaponClips();
// "Boss2_Idle", "Boss2_Hit", "Boss2_Attack": the cape thrown open at the attack.
Clips Boss2Clips(const EnemyPose& pose);
// "Boss3_Idle", "Boss3_Attack": the whistle.
Clips Boss3Clips(const EnemyPose& pose);
// "Bat_Fly": wings beating.
Clips BatClips();

}  // namespace content
