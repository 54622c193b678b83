#pragma once
#include "bosses/BossBase.h"

class B0_Moto;
class B0_Weapon;

// The docks' boss rides his motorbike in loops and strikes with his weapon whenever the bike
// stands: after five counted loops, then after every two. His two parts carry his whole look.
class Boss_1 : public BossBase {
public:
    bool isAttack = false;
    B0_Moto* moto = nullptr;
    B0_Weapon* weapon = nullptr;
    int numMove = 0;

    Boss_1();
    void Init(int curLine, int _curNum) override;
    void End_Moto_Animation();
    void ContinueIdle();

protected:
    void Defeat() override;
};
