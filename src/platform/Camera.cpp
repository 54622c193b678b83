/*
 * Maps between screen pixels and world units for an orthographic view, and picks the main camera
 * among the enabled ones. Each conversion takes the canvases' reference area from the screen size
 * and stretches the view over it, so the bars beside that area lie outside the view. The overloads
 * without a size use the engine's current one. OnEnable and OnDisable keep the list that Main
 * searches.
 */
#include "platform/Camera.h"

#include "platform/Canvas.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/LiveList.h"

namespace platform {

Vec2 Camera::ScreenSize() const {
    return GetEngine().input->screenSize;
}

float Camera::Aspect() const {
    return AspectFor(ScreenSize());
}

float Camera::AspectFor(Vec2 screenSize) const {
    Vec2 area = Canvas::AreaSize(screenSize);
    // A set aspect wins over the area's own ratio; an area of no height counts as square rather
    // than dividing by zero.
    return aspect.value_or(area.y > 0 ? area.x / area.y : 1);
}

Vec2 Camera::ViewSize(Vec2 screenSize) const {
    float height = 2 * orthographicSize;
    return {height * AspectFor(screenSize), height};
}

Vec2 Camera::PixelsPerUnit(Vec2 screenSize) const {
    Vec2 view = ViewSize(screenSize);
    Vec2 area = Canvas::AreaSize(screenSize);
    if (view.x == 0 || view.y == 0) return {};
    return {area.x / view.x, area.y / view.y};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
    Vec2 area = Canvas::AreaSize(screenSize);
    if (area.x <= 0 || area.y <= 0) return transform().Position().xy();
    Vec2 view = ViewSize(screenSize);
    Vec2 p = screen - Canvas::AreaOrigin(screenSize);
    Vec3 centre = transform().Position();
    // With a 1920x1080 screen, size 5 and the centre at 0,0, pixel 1440,270 gives about 4.44,2.5;
    // the y term is subtracted the other way round because screen y runs down.
    return {centre.x + (p.x / area.x - 0.5f) * view.x, centre.y + (0.5f - p.y / area.y) * view.y};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
    Vec2 view = ViewSize(screenSize);
    // A view with no width or height cannot be divided by, so every point lands mid-screen.
    if (view.x == 0 || view.y == 0) return screenSize * 0.5f;
    Vec2 origin = Canvas::AreaOrigin(screenSize);
    Vec2 area = Canvas::AreaSize(screenSize);
    Vec3 centre = transform().Position();
    return {origin.x + ((world.x - centre.x) / view.x + 0.5f) * area.x,
            origin.y + (0.5f - (world.y - centre.y) / view.y) * area.y};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ScreenToWorld(screen, ScreenSize());
}
Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreen(world, ScreenSize());
}

Camera* Camera::Main() {
    return Main(Engine::Current());
}

Camera* Camera::Main(const Engine& engine) {
    const auto& cameras = LiveList<Camera>::In(engine);
    for (Camera* c : cameras)
        if (c->gameObject->tag == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(this);
}
void Camera::OnDisable() {
    LiveList<Camera>::Remove(this);
}

}  // namespace platform
