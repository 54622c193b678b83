#pragma once
#include "cutscenes/CutSceneReward.h"

// The reward for beating the location-2 boss: the grenades.
class CutScene_4 : public CutSceneReward {
protected:
    int& ItemFlag() override;
};
