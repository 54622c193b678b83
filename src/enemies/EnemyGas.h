#pragma once
#include "enemies/EnemyBase.h"
#include "platform/ParticleEffect.h"

// Puffs its gas cloud with every blow.
class EnemyGas : public EnemyBase {
public:
    platform::ParticleEffect* ps = nullptr;

    void Attack() override;
};
