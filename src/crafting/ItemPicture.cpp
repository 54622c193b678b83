/*
 * Builds the resource path of an item's picture: level 7 of "head" gives "UI/Cells/Head0007",
 * level 12 gives "UI/Cells/Head0012".
 */
#include "crafting/ItemPicture.h"

std::optional<std::string> ItemPicture(const std::string& type, int level) {
    std::string family;
    if (type == "head")
        family = "Head";
    else if (type == "body")
        family = "Body";
    else if (type == "weapon")
        family = "Weapon";
    else
        return std::nullopt;
    return "UI/Cells/" + family + (level < 10 ? "000" : "00") + std::to_string(level);
}
