#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"

class GameManager;
class Paralax;

// The battle camera: follows the hero 3 units ahead, never moves left, shakes for a blast.
class CameraController : public platform::Component {
public:
    GameManager* GM = nullptr;
    bool isFollow = false;
    bool isShake = false;
    platform::GameObject* hero = nullptr;
    platform::Camera* cam = nullptr;
    platform::Ref<Paralax> paralax;  // on the backdrop, an object of its own

    void Init();
    void Shake(float angA);
    void Prepare_to_Boss();
    void Update() override;
    void FixedUpdate() override;

private:
    float ang = 0;
    float ampletuda = 0;
    platform::Vec3 pos;
};
