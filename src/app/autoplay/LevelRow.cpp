/*
 * Copies the player's holdings out of the game record, so they stay as taken while the game goes
 * on.
 */
#include "app/autoplay/LevelRow.h"

#include "core/GameManager.h"

Holdings Holdings::Of(const GameManager& gm) {
    Holdings holdings;
    holdings.Take(gm);
    return holdings;
}

void Holdings::Take(const GameManager& gm) {
    money = gm.green;
    headID = gm.headID;
    bodyID = gm.bodyID;
    weaponID = gm.weaponID;
    upgrades.assign(gm.upgrade.begin(), gm.upgrade.end());
    day = gm.day;
}
