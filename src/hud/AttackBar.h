#pragma once
#include <vector>

#include "platform/Component.h"

class BtnAttack;

// The row of six attack buttons; digit keys "1"-"6" fire them while the game is not paused.
class AttackBar : public platform::Component {
public:
    std::vector<BtnAttack*> btnArr;

    void Init();
    void Update() override;
};
