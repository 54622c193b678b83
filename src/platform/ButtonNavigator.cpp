/*
 * Moves a focus between the buttons a tap could reach and taps the focused one on request. Move
 * and Confirm both ask Focused first, which works out the tappable set afresh and drops a focus
 * that has left it. Move then scores the candidates and hands the best to FocusOn. The focus is
 * held twice, in focused_ and in the button's own flag, so FocusOn and Clear change both together.
 */
#include "platform/ButtonNavigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/PointerRouter.h"

namespace platform {
namespace {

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

// Buttons a tap at their centre would reach.
std::vector<Button*> Tappable(const Engine& engine) {
    std::vector<Canvas*> canvases = Canvas::DrawOrder(engine);
    std::vector<Button*> found;
    for (Canvas* canvas : canvases)
        for (Widget* widget : canvas->Widgets()) {
            auto* button = dynamic_cast<Button*>(widget);
            if (!button || !button->interactable) continue;
            // The test runs over all canvases, so a target on a higher canvas hides the button.
            // The hit may be the button's own child image, which is why Under walks up the
            // parents.
            const Widget* hit = FrontmostAt(canvases, button->CanvasRect().center);
            if (hit && Under(hit->gameObject, button->gameObject)) found.push_back(button);
        }
    return found;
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

}  // namespace

bool ButtonNavigator::Move(Vec2 direction) {
    float length = std::hypot(direction.x, direction.y);
    if (length <= 0) return false;
    // Score needs a unit direction for its distances to come out in canvas units.
    direction = direction * (1 / length);
    std::vector<Button*> buttons = Tappable(engine_);
    Button* from = Focused();
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Button* b : buttons) {
        Vec2 at = b->CanvasRect().center;
        // With y up, the smallest x - y is nearest the top left: (-800, 400) gives -1200 and beats
        // (0, 0).
        float score = from ? Score(from->CanvasRect().center, at, direction) : at.x - at.y;
        // An infinite score never passes this test, so with no button that way the focus stays
        // where it was.
        if (b != from && score < bestScore) bestScore = score, best = b;
    }
    if (best) FocusOn(best);
    return best != nullptr;
}

bool ButtonNavigator::Confirm() {
    Button* button = Focused();
    if (!button) return false;
    engine_.pointer->Tap(button->gameObject);
    return true;
}

Button* ButtonNavigator::Focused() {
    Button* button = focused_.Get();
    if (!button) return nullptr;
    std::vector<Button*> buttons = Tappable(engine_);
    for (Button* b : buttons)
        if (b == button) return button;
    // The button may still exist but be covered or not interactable, so its flag is reset too.
    Clear();
    return nullptr;
}

void ButtonNavigator::Clear() {
    if (Button* old = focused_.Get()) old->focused = false;
    focused_ = {};
}

void ButtonNavigator::FocusOn(Button* button) {
    Clear();
    button->focused = true;
    focused_ = Ref<Button>(button);
}

}  // namespace platform
