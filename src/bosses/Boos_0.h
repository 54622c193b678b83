#pragma once
#include "bosses/BossBase.h"

// The street's boss: throws a bottle from each hand, one after the other.
class Boos_0 : public BossBase {
public:
    platform::GameObject* bottle1_point = nullptr;
    platform::GameObject* bottle2_point = nullptr;
    platform::Template bottleTemplate;

    Boos_0();
    void Awake() override;  // binds Attack2 besides the base's events
    void Init(int _curLine, int _curNum) override;
    void Attack() override;
    void Attack2();

protected:
    void EndStage() override;

private:
    void Throw(const platform::GameObject* point);
};
