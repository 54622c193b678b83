#pragma once
#include "cutscenes/CutSceneBase.h"
#include "platform/Math.h"

// An item reward after a boss: the item over a turning sunburst; three seconds in, the continue
// button comes up together with the item's flag.
class CutSceneReward : public CutSceneBase {
public:
    static constexpr float kShowTime = 3.0f;

    platform::GameObject* sun = nullptr;
    Caption newItemCaption;
    Caption itemCaption;

    void Start() override;
    void FixedUpdate() override;

    void End_Scene_0();

protected:
    // The game state's flag this item unlocks.
    virtual int& ItemFlag() = 0;

private:
    platform::Vec3 rot{0, 0, 1};  // degrees per fixed step
};
