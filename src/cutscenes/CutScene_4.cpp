/*
 * Gives the shared reward sequence isGrenade as the flag to set.
 */
#include "cutscenes/CutScene_4.h"

#include "core/GameManager.h"

int& CutScene_4::ItemFlag() {
    return GM->isGrenade;
}
