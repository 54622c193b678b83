#include "app/autoplay/LevelRow.h"

#include "core/GameManager.h"

Holdings Holdings::Of(const GameManager& gm) {
    return {gm.green, gm.headID, gm.bodyID, gm.weaponID, gm.upgrade, gm.day};
}
