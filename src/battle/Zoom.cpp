/*
 * Sets the main camera's size by aspect: 1.5 gives 8, 2.1 gives 6.3.
 */
#include "battle/Zoom.h"

#include "platform/Camera.h"

float Zoom::SizeForAspect(float aspect) {
    return aspect < 2.1f ? (3 - aspect) * 8 / 1.5f : 6.3f;
}

void Zoom::Start() {
    platform::Camera* main = platform::Camera::Main();
    if (main) main->orthographicSize = SizeForAspect(main->Aspect());
}
