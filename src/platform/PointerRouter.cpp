/*
 * Turns the frame's pointer state into presses on game objects. Route first delivers the queued
 * taps, then moves a slider that is already held, then sends each new press to the UI or, failing
 * that, to the world. Taps and pointer presses both end in Press, and the input's `pressing` tells
 * handlers which pointer is behind the call. The slider being dragged is remembered from one frame
 * to the next.
 */
#include "platform/PointerRouter.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/FingerTarget.h"
#include "platform/Input.h"
#include "platform/LiveList.h"
#include "platform/Slider.h"
#include "platform/TouchArea.h"

namespace platform {
namespace {
// Starts at the object itself and climbs to the root; a disabled component does not end the
// search, so an enabled one further up can still be found.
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
    DeliverTaps(engine);
    // Comes before the new presses: a slider pressed this frame takes its first value in
    // RoutePress and follows the pointer from the next frame.
    Drag(engine);
    // A copy, so that nothing a handler does to the input's list moves under the loop.
    presses_.clear();
    for (const Pointer& pointer : engine.input->Pointers())
        if (pointer.pressed) presses_.push_back(pointer);
    for (const Pointer& pointer : presses_) RoutePress(engine, pointer);
    engine.input->pressing = Input::kMouse;
}

void PointerRouter::Tap(GameObject* object) {
    if (object) taps_.push_back(object);
}

void PointerRouter::Press(GameObject& object) {
    if (Button* button = NearestEnabledAbove<Button>(object)) {
        button->Click();
        return;
    }
    // Collected before any handler runs, so a handler that adds a component does not disturb the
    // loop over the object's list.
    std::vector<Component*> receivers;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled()) receivers.push_back(c.get());
    // A handler may switch off its neighbours; those then miss the press.
    for (Component* c : receivers)
        if (c->IsActiveAndEnabled()) c->OnPointerDown();
}

void PointerRouter::DeliverTaps(Engine& engine) {
    // Taps queued by handlers wait for the next frame.
    std::vector<Ref<GameObject>> taps = std::exchange(taps_, {});
    // No pointer stands behind a queued tap.
    engine.input->pressing = Input::kNoPointer;
    for (const Ref<GameObject>& tap : taps) {
        GameObject* object = tap.Get();
        // Checked just before each press, since an earlier tap's handler may have destroyed or
        // switched off this object.
        if (object && object->InWorld() && !object->IsDestroyed() && object->ActiveInHierarchy())
            Press(*object);
    }
}

void PointerRouter::RoutePress(Engine& engine, const Pointer& pointer) {
    Input& input = *engine.input;
    input.pressing = pointer.id;
    Vec2 screenSize = input.screenSize;
    Vec2 canvasPoint = Canvas::ScreenToCanvas(pointer.position, screenSize);
    float scale = Canvas::Scale(screenSize);
    // The minimum is converted to canvas units: 40 at a scale of 2 becomes 20. A scale of 0 gives
    // 0 rather than a division by zero.
    float minimum = scale > 0 ? input.minimumTarget / scale : 0;
    if (GameObject* widget = HitUi(engine, canvasPoint, minimum)) {
        Slider* slider = NearestEnabledAbove<Slider>(*widget);
        if (slider && slider->interactable) {
            // One slider is held at a time, so a second finger on another slider takes the drag
            // over.
            dragged_ = slider;
            draggedBy_ = pointer.id;
            slider->SetValueAt(canvasPoint);
        }
        Press(*widget);
        // A widget that was hit ends the press here even if nothing on it responds, so it shields
        // the world behind it.
        return;
    }
    if (GameObject* target = HitWorld(engine, pointer.position, screenSize, input.minimumTarget))
        Press(*target);
}

void PointerRouter::Drag(Engine& engine) {
    Slider* slider = dragged_.Get();
    if (!slider) return;
    const Pointer* pointer = engine.input->FindPointer(draggedBy_);
    // The release frame still counts, so the slider ends where the pointer was let go. A slider
    // disabled during the drag ignores movement, but follows again if it is enabled while the
    // pointer is still held.
    if (pointer && slider->IsActiveAndEnabled() && (pointer->held || pointer->released))
        slider->SetValueAt(Canvas::ScreenToCanvas(pointer->position, engine.input->screenSize));
    if (!pointer || !pointer->held) dragged_.Reset();
}

GameObject* PointerRouter::HitUi(const Engine& engine, Vec2 canvasPoint, float minimum) {
    std::vector<Canvas*> canvases = Canvas::DrawOrder(engine);
    // The draw order runs back to front, so it is walked in reverse.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Widget* widget = (*it)->Hit(canvasPoint, minimum)) return widget->gameObject;
    return nullptr;
}

// The frontmost area whose own box holds the point; with none, the nearest grown one.
GameObject* PointerRouter::HitWorld(const Engine& engine, Vec2 screen, Vec2 screenSize,
                                    float minimum, const GameObject* ignore) {
    Camera* camera = Camera::Main(engine);
    if (!camera) return nullptr;
    Vec2 world = camera->ScreenToWorld(screen, screenSize);
    // Screen to world units by height: a minimum of 40 on a screen 800 high showing 10 world units
    // becomes 0.5.
    float minimumWorld =
        screenSize.y > 0 ? minimum * camera->ViewSize(screenSize).y / screenSize.y : 0;
    TouchArea* best = nullptr;
    SortKey bestKey;
    TouchArea* nearest = nullptr;
    float nearestDistance = 0;
    for (TouchArea* area : LiveList<TouchArea>::In(engine)) {
        if (area->gameObject == ignore) continue;
        UiRect box = area->Box();
        if (!box.Contains(world)) {
            float distance = FingerTarget::Distance(box, world);
            // Grown boxes compete by distance alone, whatever their sort key; at equal distance
            // the area enabled earlier stays.
            if (minimumWorld > 0 && FingerTarget::Grown(box, minimumWorld).Contains(world) &&
                (!nearest || distance < nearestDistance)) {
                nearest = area;
                nearestDistance = distance;
            }
            continue;
        }
        SortKey key = area->Key();
        // Equal keys are settled by the higher serial, so the choice does not depend on list
        // order.
        if (!best || std::pair(key, area->Serial()) > std::pair(bestKey, best->Serial())) {
            best = area;
            bestKey = std::move(key);
        }
    }
    if (!best) best = nearest;
    return best ? best->gameObject : nullptr;
}

}  // namespace platform
