/*
 * Pure geometry and a climb through the parents, with no state kept between calls, for deciding
 * which target a press belongs to.
 */
#include "platform/FingerTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"

namespace platform::FingerTarget {

UiRect Grown(UiRect drawn, float minimum) {
    return {drawn.center, {std::max(drawn.size.x, minimum), std::max(drawn.size.y, minimum)}};
}

float Distance(UiRect rect, Vec2 point) {
    // Half the size is the reach from the centre: a width of 100 centred on 0 and a point at x =
    // 80 give dx = 30.
    float dx = std::max(0.0f, std::fabs(point.x - rect.center.x) - rect.size.x * 0.5f);
    float dy = std::max(0.0f, std::fabs(point.y - rect.center.y) - rect.size.y * 0.5f);
    return std::hypot(dx, dy);
}

bool Works(const Widget& widget) {
    for (const Transform* t = &widget.transform(); t; t = t->Parent()) {
        auto* button = t->gameObject->GetComponent<Button>();
        if (button && button->IsActiveAndEnabled()) return true;
        auto* slider = t->gameObject->GetComponent<Slider>();
        if (slider && slider->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace platform::FingerTarget
