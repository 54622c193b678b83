/*
 * Turns the frame's pointer state into clicks, slider moves and pointer-down calls. Queued taps
 * are delivered first, then the frame either starts a new press or continues a drag. A press looks
 * for a widget on the canvases and falls back to the touch areas in the world; both ways end in
 * Press, as taps do. The slider taken by a press is remembered across frames, through a weak
 * handle, until the pointer is let go.
 */
#include "platform/PointerRouter.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/LiveList.h"
#include "platform/Slider.h"
#include "platform/TouchArea.h"

namespace platform {
namespace {
// A disabled component does not end the search; the climb goes on to the parents.
template <class T>
T* NearestEnabledAbove(GameObject& object) {
    for (Transform* t = &object.transform; t; t = t->Parent()) {
        auto* found = t->gameObject->GetComponent<T>();
        if (found && found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}
}  // namespace

void PointerRouter::Route(Engine& engine) {
    DeliverTaps();
    if (engine.input->PointerPressedThisFrame())
        RoutePress(engine);
    else
        Drag(engine);
}

void PointerRouter::Tap(GameObject* object) {
    if (object) taps_.push_back(object);
}

void PointerRouter::Press(GameObject& object) {
    if (Button* button = NearestEnabledAbove<Button>(object)) {
        button->Click();
        return;
    }
    std::vector<Component*> receivers;
    // Gathered up front, so that handlers do not run while the object's component list is being
    // walked.
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled()) receivers.push_back(c.get());
    // A handler may switch off its neighbours; those then miss the press.
    for (Component* c : receivers)
        if (c->IsActiveAndEnabled()) c->OnPointerDown();
}

// Each handle is resolved just before its press, since an earlier tap in the same batch may have
// destroyed or switched off a later target.
void PointerRouter::DeliverTaps() {
    // Taps queued by handlers wait for the next frame.
    std::vector<Ref<GameObject>> taps = std::exchange(taps_, {});
    for (const Ref<GameObject>& tap : taps) {
        GameObject* object = tap.Get();
        if (object && object->InWorld() && !object->IsDestroyed() && object->ActiveInHierarchy())
            Press(*object);
    }
}

void PointerRouter::RoutePress(Engine& engine) {
    // A new press ends the previous drag, even if it lands on no slider.
    dragged_.Reset();
    Vec2 screen = engine.input->PointerPosition();
    Vec2 screenSize = engine.input->screenSize;
    Vec2 canvasPoint = Canvas::ScreenToCanvas(screen, screenSize);
    if (GameObject* widget = HitUi(engine, canvasPoint)) {
        Slider* slider = NearestEnabledAbove<Slider>(*widget);
        // A slider that is not interactable still ends the climb, so no slider further up is
        // dragged in its place.
        if (slider && slider->interactable) {
            dragged_ = slider;
            slider->SetValueAt(canvasPoint);
        }
        // The slider does not use up the press: a button above the widget, or the widget's own
        // components, still get it.
        Press(*widget);
        return;
    }
    if (GameObject* target = HitWorld(engine, screen, screenSize)) Press(*target);
}

void PointerRouter::Drag(Engine& engine) {
    Slider* slider = dragged_.Get();
    if (!slider) return;
    // The release frame counts too, so the slider ends where the pointer was let go; the drag is
    // dropped right after.
    if (slider->IsActiveAndEnabled() &&
        (engine.input->PointerHeld() || engine.input->PointerReleasedThisFrame()))
        slider->SetValueAt(
            Canvas::ScreenToCanvas(engine.input->PointerPosition(), engine.input->screenSize));
    if (!engine.input->PointerHeld()) dragged_.Reset();
}

GameObject* PointerRouter::HitUi(const Engine& engine, Vec2 canvasPoint) {
    std::vector<Canvas*> canvases = Canvas::DrawOrder(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Widget* widget = (*it)->Hit(canvasPoint)) return widget->gameObject;
    return nullptr;
}

GameObject* PointerRouter::HitWorld(const Engine& engine, Vec2 screen, Vec2 screenSize) {
    Camera* camera = Camera::Main(engine);
    if (!camera) return nullptr;
    Vec2 world = camera->ScreenToWorld(screen, screenSize);
    TouchArea* best = nullptr;
    SortKey bestKey;
    for (TouchArea* area : LiveList<TouchArea>::In(engine)) {
        if (!area->Contains(world)) continue;
        SortKey key = area->Key();
        // The serial settles equal keys, so the choice between them does not hang on the order of
        // the live list.
        if (!best || std::pair(key, area->Serial()) > std::pair(bestKey, best->Serial())) {
            best = area;
            bestKey = std::move(key);
        }
    }
    return best ? best->gameObject : nullptr;
}

}  // namespace platform
