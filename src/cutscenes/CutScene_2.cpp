/*
 * Points the shared reward sequence at the isFlame flag.
 */
#include "cutscenes/CutScene_2.h"

#include "core/GameManager.h"

int& CutScene_2::ItemFlag() {
    return GM->isFlame;
}
