#pragma once
#include "enemies/EnemyBase.h"

// Carries a baby into the fight, puts it down at her first attack and fights on without it, in
// her second set of clips (type + "2" + suffix).
class EnemySister : public EnemyBase {
public:
    platform::Template babyTemplate;
    platform::GameObject* babyObj = nullptr;  // the baby in her arms
    platform::GameObject* baby_point = nullptr;

    void Attack() override;
    // The base Init's first idle comes through here too, so she needs no Init of her own.
    void ChangeState(const std::string& newState) override;

private:
    bool isBaby = true;
};
