#include "platform/Time.h"

#include "platform/Engine.h"

namespace platform {

float Time::time() {
    return static_cast<float>(Engine::Current().time.time);
}
float Time::deltaTime() {
    auto& t = Engine::Current().time;
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().time.unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Engine::Current().time.fixedDeltaTime;
}
float Time::timeScale() {
    return Engine::Current().time.timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().time.timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::frameCount() {
    return Engine::Current().time.frameCount;
}

}  // namespace platform
