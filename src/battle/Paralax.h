#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

class GameManager;

// The scrolling background plane that travels with the camera.
class Paralax : public platform::Component {
public:
    GameManager* GM = nullptr;
    platform::SpriteRenderer* rend = nullptr;
    platform::Vec2 paralax;
    float speedX = 1;

    void Start() override;
    void MaterialUpdate(float x);

private:
    platform::Vec3 pos;
};
