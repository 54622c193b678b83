#pragma once
#include "crafting/CellKind.h"

// A cell of the body grid.
class Cell_Body
    : public CellKind<&ScreenCraft::id_bodyArr, &ScreenCraft::bodyArr, &GameManager::bodyID> {};
