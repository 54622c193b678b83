#pragma once
#include "cutscenes/CutSceneReward.h"

// The reward for beating the location-0 boss: the flame spray.
class CutScene_2 : public CutSceneReward {
protected:
    int& ItemFlag() override;
};
