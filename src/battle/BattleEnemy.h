#pragma once
#include "platform/Component.h"

// What the level and the fighters ask of an enemy, so that neither includes the enemies: to come
// in on a lane, to take its turn each frame, to take the fighters' blows and to stand still.
class BattleEnemy : public platform::Component {
public:
    virtual void Init(int _curLine, int _curNum) = 0;
    virtual void UpdateData() = 0;
    virtual void Damage_Melee(int n, float punch, bool isCrit) = 0;
    virtual void Damage_Paw(int n, float punch, bool isCrit) = 0;
    virtual void Damage_Gun(int n, float punch, bool isCrit) = 0;
    virtual void Damage_Exposion(int n) = 0;
    virtual void Flame(int _power) = 0;
    virtual void Stop() = 0;
};
