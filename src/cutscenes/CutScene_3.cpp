/*
 * Makes the shared reward sequence unlock isMachinegun in the game state.
 */
#include "cutscenes/CutScene_3.h"

#include "core/GameManager.h"

int& CutScene_3::ItemFlag() {
    return GM->isMachinegun;
}
