#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// A rectangle in canvas reference pixels, by its centre.
struct UiRect {
    Vec2 center;
    Vec2 size;
    bool Contains(Vec2 point) const;  // edges included
};

// A UI element on an object under a canvas. Its position is its object's local position in
// reference pixels from the parent's centre (a root widget's parent is the canvas, whose centre is
// the screen's centre); y points up. Scales of the objects above it scale its rect too, so a popup
// that grows in also grows where it takes presses.
class Widget : public Component {
public:
    Vec2 size{100, 100};
    // Whether a press inside the rect lands on this widget and stops there.
    bool raycastTarget = true;

    // Where it is drawn and hit, in its canvas's reference pixels.
    UiRect CanvasRect() const;
};

}  // namespace platform
