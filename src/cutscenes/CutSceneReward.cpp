/*
 * Shows the item's captions at once and, after the delay, sets the flag that a subclass picks
 * through ItemFlag.
 */
#include "cutscenes/CutSceneReward.h"

void CutSceneReward::Start() {
    Init();
    if (!GM) return;
    ShowCaption(topTxt, newItemCaption);
    ShowCaption(bottomTxt, itemCaption);
    ShowContinue(false);
    if (animator) animator->Play();
    Invoke(
        "End_Scene_0", [this] { End_Scene_0(); }, kShowTime);
}

void CutSceneReward::End_Scene_0() {
    ShowContinue(true);
    // ItemFlag returns a reference, so this writes straight into the game state.
    ItemFlag() = 1;
}

void CutSceneReward::FixedUpdate() {
    if (sun) sun->transform.localRotation += rot.z;
}
