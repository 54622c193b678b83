/*
 * Shows an item's picture on the object's own image; an unknown type or missing image changes
 * nothing.
 */
#include "crafting/ItemCase.h"

#include "crafting/ItemPicture.h"
#include "platform/Image.h"
#include "platform/Resources.h"

void ItemCase::Init(int _id, const std::string& _type) {
    auto path = ItemPicture(_type, _id);
    auto* image = GetComponent<platform::Image>();
    if (path && image) image->sprite = platform::Resources::LoadSprite(*path);
}
