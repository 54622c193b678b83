/*
 * Tests points against a world box and supplies the key that ranks overlapping boxes. Enabling and
 * disabling keep its entry in LiveList<TouchArea> in step.
 */
#include "platform/TouchArea.h"

#include <cmath>

#include "platform/LiveList.h"
#include "platform/Renderer.h"

namespace platform {

bool TouchArea::Contains(Vec2 world) const {
    Vec3 scale = transform().LossyScale();
    Vec3 p = transform().Position();
    Vec2 centre{p.x + offset.x * scale.x, p.y + offset.y * scale.y};
    // Absolute sizes keep a mirrored object (negative scale) pressable. Edges count as inside, and
    // rotation is ignored.
    return std::fabs(world.x - centre.x) <= std::fabs(size.x * scale.x) * 0.5f &&
           std::fabs(world.y - centre.y) <= std::fabs(size.y * scale.y) * 0.5f;
}

SortKey TouchArea::Key() const {
    auto* renderer = GetComponent<Renderer>();
    if (renderer && renderer->IsActiveAndEnabled()) return renderer->Key();
    return SortKey::Of(*gameObject, {0, 0, serial_});
}

void TouchArea::OnEnable() {
    LiveList<TouchArea>::Add(this);
}
void TouchArea::OnDisable() {
    LiveList<TouchArea>::Remove(this);
}

}  // namespace platform
