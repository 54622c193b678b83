#include "platform/ButtonNavigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/LiveList.h"
#include "platform/PointerRouter.h"
#include "platform/TouchArea.h"

namespace platform {

namespace {

// Something the ring can stand on: a button or a touch area.
struct Target {
    Button* button = nullptr;
    TouchArea* area = nullptr;
    Vec2 at;  // its centre on the canvas
};

// The frontmost raycast target at the point over all canvases, as a press would find it.
const Widget* FrontmostAt(const std::vector<Canvas*>& canvases, Vec2 point) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (const Widget* hit = (*it)->Hit(point)) return hit;
    return nullptr;
}

bool Under(const GameObject* object, const GameObject* ancestor) {
    for (const Transform* t = &object->transform; t; t = t->Parent())
        if (t->gameObject == ancestor) return true;
    return false;
}

bool OnScreen(Vec2 screen, Vec2 size) {
    return screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

// Buttons a tap at their centre would reach, in drawing order (the frontmost last).
void AddButtons(const Engine& engine, std::vector<Target>& out) {
    std::vector<Canvas*> canvases = Canvas::DrawOrder(engine);
    for (Canvas* canvas : canvases)
        for (Widget* widget : canvas->Widgets()) {
            auto* button = dynamic_cast<Button*>(widget);
            if (!button || !button->interactable) continue;
            Vec2 at = button->CanvasRect().center;
            const Widget* hit = FrontmostAt(canvases, at);
            if (hit && Under(hit->gameObject, button->gameObject))
                out.push_back({button, nullptr, at});
        }
}

// Touch areas on screen that a press at their centre would reach, looking through what is
// carried (it hangs under the pointer, over the place it is to be dropped on).
void AddAreas(const Engine& engine, const GameObject* carried, std::vector<Target>& out) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) return;
    Vec2 size = engine.input->screenSize;
    for (TouchArea* area : LiveList<TouchArea>::In(engine)) {
        if (area->gameObject == carried) continue;
        Vec2 screen = camera->WorldToScreen(area->Box().center, size);
        Vec2 at = Canvas::ScreenToCanvas(screen, size);
        if (!OnScreen(screen, size) || PointerRouter::HitUi(engine, at, 0)) continue;
        if (PointerRouter::HitWorld(engine, screen, size, 0, carried) == area->gameObject)
            out.push_back({nullptr, area, at});
    }
}

// While something is carried only places in the world take it; otherwise everything tappable.
std::vector<Target> Targets(const Engine& engine, const GameObject* carried) {
    std::vector<Target> out;
    if (!carried) AddButtons(engine, out);
    AddAreas(engine, carried, out);
    return out;
}

// Lower is better: how far the candidate lies that way, with what lies off to the side counted
// double; nothing behind or more than 60 degrees off the direction.
float Score(Vec2 from, Vec2 to, Vec2 direction) {
    Vec2 d = to - from;
    float along = d.x * direction.x + d.y * direction.y;
    float across = std::fabs(d.x * direction.y - d.y * direction.x);
    // 1.74 is just over tan 60. Heading right, a target 100 along and 50 across scores 100 + 2 *
    // 50 = 200, while one 100 along and 180 across is out, as 180 > 174.
    if (along <= 1 || across > along * 1.74f) return std::numeric_limits<float>::infinity();
    return along + 2 * across;
}

bool Same(const Target& a, const Target& b) {
    return a.button == b.button && a.area == b.area;
}

}  // namespace

bool ButtonNavigator::Move(Vec2 direction) {
    float length = std::hypot(direction.x, direction.y);
    if (length <= 0) return false;
    direction = direction * (1 / length);
    GameObject* carried = carried_ ? carried_->gameObject : nullptr;
    std::vector<Target> targets = Targets(engine_, carried);
    const Target* from = nullptr;
    for (const Target& t : targets)
        if (t.button ? t.button == focused_.Get() : t.area && t.area == focusedArea_.Get())
            from = &t;
    const Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Target& t : targets) {
        float score = from ? Score(from->at, t.at, direction) : t.at.x - t.at.y;
        if ((!from || !Same(t, *from)) && score < bestScore) bestScore = score, best = &t;
    }
    if (!best) return false;
    FocusOn(best->button, best->area);
    if (carried && best->area) engine_.input->PointerMove(ScreenOf(*best->area));
    return true;
}

bool ButtonNavigator::Confirm() {
    if (Carrying()) {
        LetGo();
        return true;
    }
    if (!FocusedObject()) return false;
    if (Button* button = focused_.Get()) {
        engine_.pointer->Tap(button->gameObject);
        return true;
    }
    TouchArea* area = focusedArea_.Get();
    if (!area->draggable) {
        engine_.pointer->Tap(area->gameObject);
        return true;
    }
    Vec2 at = ScreenOf(*area);
    engine_.input->PointerMove(at);
    engine_.input->PointerDown(at);
    carried_ = area;
    // The ring stays where it was, now on the place under what is lifted.
    GameObject* under =
        PointerRouter::HitWorld(engine_, at, engine_.input->screenSize, 0, area->gameObject);
    TouchArea* place = under ? under->GetComponent<TouchArea>() : nullptr;
    if (place) FocusOn(nullptr, place);
    return true;
}

bool ButtonNavigator::ConfirmOrFirst() {
    if (!Carrying() && !FocusedObject()) Move({1, 0});
    return Confirm();
}

bool ButtonNavigator::Back() {
    Button* cancel = nullptr;
    for (const Target& t : Targets(engine_, nullptr))
        if (t.button && t.button->cancel) cancel = t.button;
    bool carrying = Carrying();
    // What was carried goes home with the screen that closes (or stays where it is let go).
    if (carrying) LetGo();
    if (cancel) engine_.pointer->Tap(cancel->gameObject);
    return cancel || carrying;
}

bool ButtonNavigator::Carrying() const {
    return static_cast<bool>(carried_);
}

Button* ButtonNavigator::Focused() {
    return FocusedObject() ? focused_.Get() : nullptr;
}

GameObject* ButtonNavigator::FocusedObject() {
    if (carried_ && !carried_->IsActiveAndEnabled()) LetGo();
    if (!focused_ && !focusedArea_) return nullptr;
    GameObject* carried = carried_ ? carried_->gameObject : nullptr;
    for (const Target& t : Targets(engine_, carried)) {
        if (t.button && t.button == focused_.Get()) return t.button->gameObject;
        if (t.area && t.area == focusedArea_.Get()) return t.area->gameObject;
    }
    DropRing();
    return nullptr;
}

void ButtonNavigator::Clear() {
    if (Carrying()) LetGo();
    DropRing();
}

void ButtonNavigator::DropRing() {
    if (Button* old = focused_.Get()) old->focused = false;
    if (TouchArea* old = focusedArea_.Get()) old->focused = false;
    focused_ = {};
    focusedArea_ = {};
}

void ButtonNavigator::FocusOn(Button* button, TouchArea* area) {
    DropRing();
    if (button) {
        button->focused = true;
        focused_ = button;
    } else {
        area->focused = true;
        focusedArea_ = area;
    }
}

// The pointer is lifted where it is: over the ringed place, or where the carried thing was.
void ButtonNavigator::LetGo() {
    carried_ = {};
    engine_.input->PointerUp(engine_.input->PointerPosition());
}

Vec2 ButtonNavigator::ScreenOf(const TouchArea& area) const {
    const Camera* camera = Camera::Main(engine_);
    Vec2 size = engine_.input->screenSize;
    return camera ? camera->WorldToScreen(area.Box().center, size) : size * 0.5f;
}

}  // namespace platform
