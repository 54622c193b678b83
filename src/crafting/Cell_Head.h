#pragma once
#include "crafting/CellKind.h"

// A cell of the head grid.
class Cell_Head
    : public CellKind<&ScreenCraft::id_headArr, &ScreenCraft::headArr, &GameManager::headID> {};
