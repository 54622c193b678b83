#pragma once
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {

class Engine;
class GameObject;
class Slider;

// Sends pointer presses to what is under each pointer, once a frame (step 5): every pointer
// that went down this frame presses, in the order they first went down.
//
// UI comes first: canvases front to back, and in each the frontmost raycast-target widget under
// the pointer takes the press. Only when no widget does, the press goes into the world through
// the main camera, to the frontmost touch area under it (see TouchArea::Key).
class PointerRouter {
public:
    void Route(Engine& engine);

    // Queues a press on the object for the next routing, as if the pointer had landed on it. The
    // QA driver taps objects by name this way; an object that is inactive by then is skipped.
    void Tap(GameObject* object);

    // What a press on an object does: the nearest enabled button on it or above it is clicked
    // (a button that is not interactable swallows the press); with no button, every enabled
    // component of the object gets OnPointerDown.
    static void Press(GameObject& object);

    // What a press at the point reaches, targets grown to `minimum` as for a finger: the
    // frontmost raycast-target widget over all canvases; in the world, the frontmost touch area,
    // passing over `ignore` (what a drag holds there).
    static GameObject* HitUi(const Engine& engine, Vec2 canvasPoint, float minimum);
    static GameObject* HitWorld(const Engine& engine, Vec2 screen, Vec2 screenSize, float minimum,
                                const GameObject* ignore = nullptr);

private:
    void DeliverTaps(Engine& engine);
    void RoutePress(Engine& engine, const Pointer& pointer);
    void Drag(Engine& engine);

    std::vector<Ref<GameObject>> taps_;
    std::vector<Pointer> presses_;  // this frame's presses, kept so a warm frame allocates nothing
    Ref<Slider> dragged_;
    int draggedBy_ = 0;  // the pointer that holds the slider
};

}  // namespace platform
