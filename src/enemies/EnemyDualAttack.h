#pragma once
#include "enemies/EnemyBase.h"

// Opens by throwing its own head at the hero like a bottle, then fights on with its fists.
class EnemyDualAttack : public EnemyBase {
public:
    platform::GameObject* launchPoint = nullptr;
    platform::Template throwTemplate;  // the head, as a bottle
    platform::GameObject* head = nullptr;

    void Attack() override;
    void EndAnimation() override;
    void Head() override;  // a head already thrown does not fly off again

private:
    bool isHead = true;
};
