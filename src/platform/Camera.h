#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// An orthographic view centred on its object's position; it does not rotate. Screen positions are
// pixels from the top-left corner, y down, as the window reports them. The view fills the
// canvases' reference area of the screen (Canvas::AreaOrigin), not the bars beside it.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view's height in world units
    // Width over height; unset follows the reference area, as a window camera does.
    std::optional<float> aspect;
    Color backgroundColor = Color::Black();

    float Aspect() const;                  // for the engine's current screen
    Vec2 ViewSize(Vec2 screenSize) const;  // world units
    Vec2 PixelsPerUnit(Vec2 screenSize) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
    // The same, for the engine's current screen size.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* Main();
    static Camera* Main(const Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 ScreenSize() const;
    float AspectFor(Vec2 screenSize) const;
};

}  // namespace platform
