/*
 * Turns a widget's world transform into a rectangle in its canvas's pixels; with no canvas above
 * it, world values are used as they are.
 */
#include "platform/Widget.h"

#include <cmath>

#include "platform/Canvas.h"

namespace platform {
namespace {
// A canvas scaled to zero gives a rectangle of no size instead of a division by zero.
float Ratio(float value, float by) {
    return by == 0 ? 0 : value / by;
}
}  // namespace

bool UiRect::Contains(Vec2 point) const {
    return std::fabs(point.x - center.x) <= size.x * 0.5f &&
           std::fabs(point.y - center.y) <= size.y * 0.5f;
}

UiRect Widget::CanvasRect() const {
    Vec3 centre = transform().Position();
    Vec3 scale = transform().LossyScale();
    if (const Canvas* canvas = gameObject->GetComponentInParent<Canvas>()) {
        const Transform& space = canvas->transform();
        Vec3 spaceScale = space.LossyScale();
        centre = space.InverseTransformPoint(centre);
        // With the widget at world scale 0.75 and the canvas at 0.5, a size of 100 becomes 150.
        scale = {Ratio(scale.x, spaceScale.x), Ratio(scale.y, spaceScale.y), 1};
    }
    return {centre.xy(), {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)}};
}

}  // namespace platform
