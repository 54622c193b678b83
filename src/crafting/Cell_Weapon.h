#pragma once
#include "crafting/CellKind.h"

// A cell of the weapon grid.
class Cell_Weapon
    : public CellKind<&ScreenCraft::id_weaponArr, &ScreenCraft::weaponArr, &GameManager::weaponID> {
};
