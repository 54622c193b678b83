#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/FingerTarget.h"
#include "platform/LiveList.h"
#include "platform/Widget.h"

namespace platform {

float Canvas::Scale(Vec2 screenSize) {
    return std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
}

// On a whole pixel, so that pictures laid out from it start on the pixel the area starts on.
Vec2 Canvas::AreaOrigin(Vec2 screenSize) {
    Vec2 margin = (screenSize - AreaSize(screenSize)) * 0.5f;
    return {std::floor(margin.x), std::floor(margin.y)};
}

Vec2 Canvas::AreaSize(Vec2 screenSize) {
    return kReferenceSize * Scale(screenSize);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 screenSize) {
    float scale = Scale(screenSize);
    if (scale <= 0) return {};
    Vec2 p = (screen - AreaOrigin(screenSize)) * (1 / scale);
    return {p.x - kReferenceSize.x * 0.5f, kReferenceSize.y * 0.5f - p.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas, Vec2 screenSize) {
    Vec2 p{canvas.x + kReferenceSize.x * 0.5f, kReferenceSize.y * 0.5f - canvas.y};
    return p * Scale(screenSize) + AreaOrigin(screenSize);
}

std::vector<Canvas*> Canvas::DrawOrder(const Engine& engine) {
    // Sorting works on a copy, so the live list keeps its own order.
    std::vector<Canvas*> canvases = LiveList<Canvas>::In(engine);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

std::vector<Widget*> Canvas::Widgets() const {
    std::vector<Widget*> widgets = gameObject->GetComponentsInChildren<Widget>();
    // The child search may return switched-off widgets; dropping them here keeps them out of Hit
    // as well.
    std::erase_if(widgets, [](const Widget* w) { return !w->IsActiveAndEnabled(); });
    return widgets;
}

// A grown target in front of the widget whose picture holds the point wins over it only when
// that widget works nothing (a panel, a dim): a press in a button's own picture is its own.
Widget* Canvas::Hit(Vec2 canvasPoint, float minimum) const {
    std::vector<Widget*> widgets = Widgets();
    Widget* nearest = nullptr;
    float nearestDistance = 0;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        Widget* widget = *it;
        if (!widget->raycastTarget) continue;
        UiRect drawn = widget->CanvasRect();
        if (drawn.Contains(canvasPoint))
            return nearest && !FingerTarget::Works(*widget) ? nearest : widget;
        if (minimum <= 0 || !FingerTarget::Grown(drawn, minimum).Contains(canvasPoint) ||
            !FingerTarget::Works(*widget))
            continue;
        float distance = FingerTarget::Distance(drawn, canvasPoint);
        if (!nearest || distance < nearestDistance) {
            nearest = widget;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Canvas::OnEnable() {
    LiveList<Canvas>::Add(this);
}
void Canvas::OnDisable() {
    LiveList<Canvas>::Remove(this);
}

}  // namespace platform
