/*
 * Converts between window pixels and world units for an orthographic view, and picks the main
 * camera from the enabled ones. Both conversions take their extent from ViewSize and undo each
 * other, flipping y because screen y runs down. OnEnable and OnDisable keep the list that Main
 * searches.
 */
#include "platform/Camera.h"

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
    // An aspect set on the camera wins over the screen's; a screen without height counts as square
    // instead of dividing by zero.
    return aspect.value_or(screenSize.y > 0 ? screenSize.x / screenSize.y : 1);
}

Vec2 Camera::ViewSize(Vec2 screenSize) const {
    float height = 2 * orthographicSize;
    return {height * AspectFor(screenSize), height};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0) return transform().Position().xy();
    Vec2 view = ViewSize(screenSize);
    Vec3 centre = transform().Position();
    // With orthographicSize 5 on 1920x1080 the view is about 17.78 by 10, so pixel (1920, 0) lies
    // 8.89 right of the centre and 5 above it.
    return {centre.x + (screen.x / screenSize.x - 0.5f) * view.x,
            centre.y + (0.5f - screen.y / screenSize.y) * view.y};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
    Vec2 view = ViewSize(screenSize);
    // A view without extent has nothing to divide by, so every point maps to the middle of the
    // screen.
    if (view.x == 0 || view.y == 0) return screenSize * 0.5f;
    Vec3 centre = transform().Position();
    return {((world.x - centre.x) / view.x + 0.5f) * screenSize.x,
            (0.5f - (world.y - centre.y) / view.y) * screenSize.y};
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
