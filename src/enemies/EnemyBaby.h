#pragma once
#include "enemies/EnemyBase.h"

// The sister's baby: drops to its lane, crawls at the camera and bites once it is there. It pays
// nothing and is not counted as a kill.
class EnemyBaby : public EnemyBase {
public:
    void Init(int _curLine, int _curNum) override;
    void UpdateData() override;  // falls and crawls every frame, awake or not
    void Death() override;
    void EndAnimation() override;

private:
    float groundY = 0;
};
