#pragma once
#include "enemies/EnemyBase.h"

// Runs at the hero once awake and bites when close. A dog pays its whole money value and is not
// counted as a kill.
class EnemyDog : public EnemyBase {
public:
    void UpdateData() override;
    void EndAnimation() override;
    void Death() override;

private:
    bool isRun = false;
};
