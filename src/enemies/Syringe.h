#pragma once
#include "platform/Component.h"

class GameManager;

// A syringe thrown by the doctor: straight at the hero, 70 units a second, to where he stood at
// the throw; it hurts him wherever he is when it arrives.
class Syringe : public platform::Component {
public:
    void Init(int _power, int _curLine);

private:
    void Damage();
    int power = 0;
    GameManager* GM = nullptr;
};
