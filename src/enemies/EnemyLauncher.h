#pragma once
#include "enemies/EnemyBase.h"

// Throws a bottle at the hero instead of hitting him; the damage comes when it lands.
class EnemyLauncher : public EnemyBase {
public:
    platform::GameObject* launchPoint = nullptr;
    platform::Template throwTemplate;

    void Attack() override;
};
