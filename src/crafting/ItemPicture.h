#pragma once
#include <optional>
#include <string>

// The picture of an item, shared by the crafting cells, the item dialog and the safe's items:
// "UI/Cells/Head000" and the level below 10, "UI/Cells/Head00" and the level from 10 on (so the
// level always takes four digits), "Body" and "Weapon" alike. Nothing for another kind.
std::optional<std::string> ItemPicture(const std::string& type, int level);

// The picture of an unopened box of any kind.
inline constexpr const char* kBoxPicture = "UI/Cells/Box";
