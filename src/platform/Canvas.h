#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Widget;

// The root of a screen-space UI, laid out in 1920x1080 reference pixels with the origin at the
// centre and y up. Canvases draw over the world, lower sortingOrder first.
//
// Screens of another shape show the whole reference area at the largest scale that fits, centred,
// with bars on the two sides that are too long. Nothing is cropped, so every control the layout
// places stays visible and reachable on any screen. The world's cameras draw in the same area and
// the window paints the bars black, so a screen of any shape shows what a 16:9 one shows and no
// edge of a backdrop, a dim or a skyline is ever seen.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};
    int sortingOrder = 0;

    static float Scale(Vec2 screenSize);
    // The reference area on the screen: its top-left corner and its size, in screen pixels.
    static Vec2 AreaOrigin(Vec2 screenSize);
    static Vec2 AreaSize(Vec2 screenSize);
    // Screen pixels (top-left origin, y down) to reference pixels, and back.
    static Vec2 ScreenToCanvas(Vec2 screen, Vec2 screenSize);
    static Vec2 CanvasToScreen(Vec2 canvas, Vec2 screenSize);

    // The engine's enabled canvases, back to front; equal orders keep the order they were enabled.
    static std::vector<Canvas*> DrawOrder(const Engine& engine);
    // Enabled widgets on active objects of this canvas, back to front: a parent before its
    // children, siblings in order.
    std::vector<Widget*> Widgets() const;
    // The frontmost raycast target containing the point, or null. With a minimum side (reference
    // pixels), buttons and sliders also take presses in their rects grown to it (FingerTarget).
    Widget* Hit(Vec2 canvasPoint, float minimum = 0) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
