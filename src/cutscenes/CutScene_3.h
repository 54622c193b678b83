#pragma once
#include "cutscenes/CutSceneReward.h"

// The reward for beating the location-1 boss: the machine gun.
class CutScene_3 : public CutSceneReward {
protected:
    int& ItemFlag() override;
};
