#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/SortKey.h"

namespace platform {

// Sorts everything drawn in its object's subtree as one unit at its own layer and order; inside the
// group the members sort by their own layers and orders.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    SortLevel Level() const;

private:
    uint64_t serial_ = SortKey::NextSerial();
};

}  // namespace platform
