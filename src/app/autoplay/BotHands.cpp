/*
 * Turns taps and drags into a queue of pointer events, which Feed passes to the engine's Input one
 * per call. Screen points are fixed when a gesture is queued, so an object that moves afterwards
 * is not followed. Tap and Drag append without checking Busy, and Key bypasses the queue.
 */
#include "app/autoplay/BotHands.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/TouchArea.h"
#include "platform/Widget.h"

using platform::Vec2;

std::optional<Vec2> BotHands::ScreenPoint(const platform::Engine& engine,
                                          const platform::GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return std::nullopt;
    Vec2 screen = engine.input->screenSize;
    if (auto* widget = object.GetComponent<platform::Widget>())
        return platform::Canvas::CanvasToScreen(widget->CanvasRect().center, screen);
    platform::Camera* camera = platform::Camera::Main(engine);
    if (!camera) return std::nullopt;
    platform::Vec3 p = object.transform.Position();
    Vec2 world = p.xy();
    if (auto* area = object.GetComponent<platform::TouchArea>()) {
        platform::Vec3 scale = object.transform.LossyScale();
        // The offset is in the object's own units: 2 at scale 0.5 moves the point by 1.
        world = {p.x + area->offset.x * scale.x, p.y + area->offset.y * scale.y};
    }
    return camera->WorldToScreen(world, screen);
}

bool BotHands::Tap(const platform::GameObject& object) {
    auto at = ScreenPoint(engine_, object);
    if (!at) return false;
    frames_.push_back({Kind::Down, *at});
    frames_.push_back({Kind::Up, *at});
    return true;
}

bool BotHands::Drag(const platform::GameObject& from, const platform::GameObject& to, int steps) {
    auto a = ScreenPoint(engine_, from);
    auto b = ScreenPoint(engine_, to);
    // Both ends are resolved before anything is queued, so a failed drag never leaves a press
    // without its release.
    if (!a || !b) return false;
    frames_.push_back({Kind::Down, *a});
    for (int i = 1; i <= steps; ++i) {
        // With 8 steps t runs from 0.125 to 1, so the last move already lands on the target before
        // the release there; the whole drag takes 10 events.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        frames_.push_back({Kind::Move, {a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t}});
    }
    frames_.push_back({Kind::Up, *b});
    return true;
}

void BotHands::Key(const std::string& key) {
    engine_.input->PressKey(key);
}

void BotHands::Feed() {
    if (frames_.empty()) return;
    // Copied, because pop_front destroys the queued element.
    Event e = frames_.front();
    frames_.pop_front();
    platform::Input& input = *engine_.input;
    switch (e.kind) {
        case Kind::Down:
            input.PointerDown(e.at);
            break;
        case Kind::Move:
            input.PointerMove(e.at);
            break;
        case Kind::Up:
            input.PointerUp(e.at);
            break;
    }
}
