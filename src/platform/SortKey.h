#pragma once
#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

class GameObject;

// One step of a draw-order comparison: layer rank, then order, then creation for ties.
struct SortLevel {
    int layerRank = 0;
    int order = 0;
    uint64_t serial = 0;
    auto operator<=>(const SortLevel&) const = default;
};

// Where something sits in the draw order: one level per enclosing sorting group, outermost first,
// then the item's own level. Keys compare level by level, so a group's members stay together and
// are ordered among themselves only inside it. A greater key is drawn later, on top.
class SortKey {
public:
    std::vector<SortLevel> levels;
    std::strong_ordering operator<=>(const SortKey& other) const;
    bool operator==(const SortKey&) const = default;

    static SortKey Of(const GameObject& object, SortLevel own);
    // Creation order of sortable things; ties in layer and order go to the one made later.
    static uint64_t NextSerial();
};

}  // namespace platform
