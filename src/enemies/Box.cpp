/*
 * Moves the object's sorting group to the given layer; without a group, Init changes nothing.
 */
#include "enemies/Box.h"

#include "platform/SortingGroup.h"

namespace {
constexpr int kOnTop = 999;
}  // namespace

void Box::Init(const std::string& _lay) {
    if (auto* sort = GetComponent<platform::SortingGroup>()) {
        sort->sortingLayerName = _lay;
        sort->sortingOrder = kOnTop;
    }
}
