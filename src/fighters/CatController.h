#pragma once
#include <vector>

#include "hud/SuperAttackName.h"
#include "platform/Component.h"

class BtnAttack;

// The hero's cat in a battle. Its object is active only once the cat has joined the hero.
class CatController : public platform::Component {
public:
    BtnAttack* btnPaws = nullptr;
    BtnAttack* btnMachinegun = nullptr;
    BtnAttack* btnGrenade = nullptr;
    BtnAttack* btnFlame = nullptr;

    void Init();
    void AddSuperAttack(SuperAttackName spell_Name);
    void PlayerDeath();
    void Stop();

private:
    std::vector<SuperAttackName> superAttackArr;
};
