#pragma once
#include "bosses/BossBase.h"

// The plant's boss, the last: never hits the hero himself but calls a dog at every attack. When
// he falls his dogs fall with him, and only the first win is reported.
class Boss_3 : public BossBase {
public:
    platform::Template dogTemplate;

    Boss_3();
    void Attack() override;

protected:
    void Defeat() override;
    void Report() override;
};
