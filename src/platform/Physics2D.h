#pragma once
#include <span>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// An axis-aligned box on its object, used for reach and hit areas. Its size is scaled by the
// object's scale; its centre is the object's position plus the offset.
class BoxArea : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    void OnEnable() override;
    void OnDisable() override;
    Vec2 Center() const;
    Vec2 WorldSize() const;
};

// The registry of enabled box areas and the overlap query over them.
class Physics2D {
public:
    // Fills `results` with at most results.size() areas overlapping the box, nearest centre
    // first (by distance along x, then along y, then in the order the areas were enabled), and
    // returns how many it wrote. Touching edges count as overlap.
    int OverlapBox(Vec2 center, Vec2 size, std::span<BoxArea*> results);
    int OverlapArea(const BoxArea& area, std::span<BoxArea*> results);

    void Add(BoxArea* area);
    void Remove(BoxArea* area);
    size_t Count() const { return areas_.size(); }

private:
    std::vector<BoxArea*> areas_;
    struct Hit {
        float dx, dy;
        size_t order;
        BoxArea* area;
    };
    std::vector<Hit> scratch_;
};

}  // namespace platform
