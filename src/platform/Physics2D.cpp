/*
 * Enabled boxes register themselves with the engine's physics and leave when disabled. A query
 * tests each registered box at its present position and scale, so there is no cached geometry to
 * refresh after a move.
 */
#include "platform/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace platform {

void BoxArea::OnEnable() {
    GetEngine().physics->Add(this);
}
void BoxArea::OnDisable() {
    GetEngine().physics->Remove(this);
}

Vec2 BoxArea::Center() const {
    Vec3 scale = transform().LossyScale();
    Vec3 p = transform().Position();
    // The offset keeps the scale's sign, so a mirrored object's box moves to its other side.
    return {p.x + offset.x * scale.x, p.y + offset.y * scale.y};
}

Vec2 BoxArea::WorldSize() const {
    Vec3 scale = transform().LossyScale();
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

void Physics2D::Add(BoxArea* area) {
    if (std::find(areas_.begin(), areas_.end(), area) == areas_.end()) areas_.push_back(area);
}

void Physics2D::Remove(BoxArea* area) {
    std::erase(areas_, area);
}

int Physics2D::OverlapBox(Vec2 center, Vec2 size, std::span<BoxArea*> results) {
    scratch_.clear();
    for (size_t i = 0; i < areas_.size(); ++i) {
        BoxArea* area = areas_[i];
        Vec2 c = area->Center(), s = area->WorldSize();
        float dx = std::fabs(c.x - center.x), dy = std::fabs(c.y - center.y);
        // Widths 2 and 4 meet while their centres are at most 3 apart.
        if (dx <= (s.x + size.x) * 0.5f && dy <= (s.y + size.y) * 0.5f)
            scratch_.push_back({dx, dy, i, area});
    }
    std::sort(scratch_.begin(), scratch_.end(), [](const Hit& a, const Hit& b) {
        if (a.dx != b.dx) return a.dx < b.dx;
        if (a.dy != b.dy) return a.dy < b.dy;
        // std::sort is not stable, so the index settles full ties.
        return a.order < b.order;
    });
    size_t n = std::min(scratch_.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = scratch_[i].area;
    return static_cast<int>(n);
}

int Physics2D::OverlapArea(const BoxArea& area, std::span<BoxArea*> results) {
    // An enabled area finds itself too, at distance 0; callers must expect it.
    return OverlapBox(area.Center(), area.WorldSize(), results);
}

}  // namespace platform
