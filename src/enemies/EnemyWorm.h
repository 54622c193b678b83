#pragma once
#include "enemies/EnemyBase.h"

// Sleeps, bar hidden, until the camera comes near, then wakes up and fights. Nothing knocks it
// back, and it makes no sound when it wakes.
class EnemyWorm : public EnemyBase {
public:
    platform::GameObject* hpObj = nullptr;

    void Init(int _curLine, int _curNum) override;
    platform::Routine Activation() override;
    void Damage(int n, float punch, bool isCrit) override;
};
