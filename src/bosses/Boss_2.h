#pragma once
#include <vector>

#include "bosses/BossBase.h"

class Bat;

// The sewers' boss: lets his ten bats loose round the hero and bites him five times. He stands
// firm under blows but flinches when struck at rest.
class Boss_2 : public BossBase {
public:
    std::vector<platform::Ref<Bat>> batsArr;
    platform::Template batTemplate;

    Boss_2();
    void Init(int curLine, int _curNum) override;  // also makes the bats, put away
    void Damage(int n, float punch, bool isCrit) override;
    void Attack() override;
    platform::Routine Bite();

protected:
    void Defeat() override;

private:
    int numBite = 0;
};
