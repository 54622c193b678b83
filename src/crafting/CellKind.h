#pragma once
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "crafting/Cell.h"
#include "crafting/ScreenCraft.h"

// The kinds of cell differ only in the screen's working array and cell table and the game
// state's kind ID that they touch.
template <std::vector<int> ScreenCraft::*Codes,
          std::vector<platform::Ref<Cell>> ScreenCraft::*Cells, int GameManager::*KindId>
class CellKind : public Cell {
public:
    void OpenBox() override {
        if (ScreenCraft* screen = screenCraft.Get()) OpenBoxIn(screen->*Codes);
    }
    void Release() override {
        ScreenCraft* screen = screenCraft.Get();
        if (screen && GM) ReleaseIn(screen->*Codes, screen->*Cells, GM->*KindId);
    }
};
