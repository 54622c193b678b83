#include "platform/TouchArea.h"

#include <cmath>

#include "platform/LiveList.h"
#include "platform/Renderer.h"

namespace platform {

UiRect TouchArea::Box() const {
    Vec3 scale = transform().LossyScale();
    Vec3 p = transform().Position();
    return {{p.x + offset.x * scale.x, p.y + offset.y * scale.y},
            {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)}};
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
