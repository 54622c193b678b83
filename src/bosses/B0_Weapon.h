#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"

class Boss_1;

// The boss's weapon: swings idly, and strikes the hero once the boss says the bike stands.
class B0_Weapon : public platform::Component {
public:
    platform::Animator* animator = nullptr;
    Boss_1* boss = nullptr;
    int power = 0;

    void Awake() override;  // binds EndIdleAnimation, AttackDamage and EndAttackAnimation
    void Init(int _power);
    void IdleAnimation();
    void Stop();
    void EndIdleAnimation();
    void AttackDamage();
    void EndAttackAnimation();
};
