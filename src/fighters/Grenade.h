#pragma once
#include <array>

#include "battle/ThrowPath.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics2D.h"

// The cat's grenade: an arc 4 units high from the paw to a point on the ground, then a blast that
// hurts up to five enemies inside its own area.
class Grenade : public platform::Component {
public:
    void Init(platform::Vec3 start, platform::Vec3 finish, int _power);
    void FixedUpdate() override;

private:
    void Blast();
    ThrowPath path;
    float dx = 0;
    float speed = 10;
    float stopX = 0;
    platform::Vec3 posVec3;
    platform::BoxArea* col = nullptr;
    std::array<platform::BoxArea*, 5> colliders{};
    int power = 0;
};
