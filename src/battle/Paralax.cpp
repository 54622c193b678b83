#include "battle/Paralax.h"

#include "core/GameManager.h"
#include "platform/Time.h"

void Paralax::Start() {
    GM = GameManager::instance;
    if (!rend) rend = GetComponent<platform::SpriteRenderer>();
}

// The plane rides with the camera while its texture slides, so the backdrop lags the ground.
void Paralax::MaterialUpdate(float x) {
    pos = transform().Position();
    pos.x = x;
    transform().SetPosition(pos);
    paralax.x = x * 2.8f * speedX;
    float step = platform::Time::fixedDeltaTime();
    if (rend) rend->textureOffset = {paralax.x * step, paralax.y * step};
}
