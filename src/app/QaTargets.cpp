// The QA driver's readout of what a finger can press: every button, slider and touch area that
// takes presses now, with the area it takes them in (grown to the input's minimum target, as the
// router grows it), in reference-screen units.
#include <iomanip>
#include <string>
#include <utility>
#include <vector>

#include "app/QaDriver.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/FingerTarget.h"
#include "platform/Input.h"
#include "platform/LiveList.h"
#include "platform/TouchArea.h"

namespace {

// Reference-screen units: 1920x1080 from the top-left corner, y down.
void Line(std::ostream& out, const platform::GameObject& object, platform::UiRect canvasRect) {
    platform::Vec2 half = platform::Canvas::kReferenceSize * 0.5f;
    out << std::fixed << std::setprecision(1) << "target " << object.transform.Path() << " "
        << canvasRect.center.x + half.x << "," << half.y - canvasRect.center.y << " "
        << canvasRect.size.x << "x" << canvasRect.size.y << "\n";
    out.unsetf(std::ios::floatfield);
}

}  // namespace

QaDriver::Status QaDriver::DoTargets(const Command&) {
    platform::Engine& engine = session_.GetEngine();
    const platform::Input& input = *engine.input;
    float scale = platform::Canvas::Scale(input.screenSize);
    if (scale <= 0) return kOk;
    float minimum = input.minimumTarget / scale;  // reference pixels
    // An object's widgets (a button and its picture) take presses together: one line, its
    // largest rect.
    std::vector<std::pair<const platform::GameObject*, platform::UiRect>> targets;
    for (platform::Canvas* canvas : platform::Canvas::DrawOrder(engine))
        for (platform::Widget* widget : canvas->Widgets()) {
            if (!widget->raycastTarget || !platform::FingerTarget::Works(*widget)) continue;
            platform::UiRect rect = platform::FingerTarget::Grown(widget->CanvasRect(), minimum);
            if (targets.empty() || targets.back().first != widget->gameObject)
                targets.emplace_back(widget->gameObject, rect);
            else if (rect.size.x * rect.size.y >
                     targets.back().second.size.x * targets.back().second.size.y)
                targets.back().second = rect;
        }
    for (const auto& [object, rect] : targets) Line(out_, *object, rect);
    platform::Camera* camera = platform::Camera::Main(engine);
    if (!camera) return kOk;
    // World units to reference pixels: the camera's view fills the screen's height.
    float perUnit = input.screenSize.y / camera->ViewSize(input.screenSize).y / scale;
    for (platform::TouchArea* area : platform::LiveList<platform::TouchArea>::In(engine)) {
        platform::UiRect box = area->Box();
        platform::Vec2 centre = platform::Canvas::ScreenToCanvas(
            camera->WorldToScreen(box.center, input.screenSize), input.screenSize);
        Line(out_, *area->gameObject,
             platform::FingerTarget::Grown({centre, box.size * perUnit}, minimum));
    }
    return kOk;
}
