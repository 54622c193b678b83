#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

// Throw-and-bounce of damage numbers, debris, the dropped box and the safe: its own gravity in
// fixed steps, a few shrinking bounces, then rest; destroyed `timer` seconds after the throw.
class GravityObject : public platform::Component {
public:
    float deltaY = 0;              // added to the ground handed in
    float timer = 0;               // seconds from the throw to the end
    float speedX = 0, speedY = 0;  // per fixed step
    float gravX = 0, gravY = 0;    // slow-down and gravity per fixed step
    float jumpY = 0;               // upward speed of the next bounce
    float groundY = 0;
    bool isRight = true;
    bool isMove = true;
    platform::Vec3 rotationVec3;  // degrees turned per fixed step; only z spins
    bool isZeroRotation = false;  // first bounce: stop spinning and stand upright
    // Share of the usual speed, set before the throw: the whole flight plays slower, bounces and
    // all, and the object lasts as much longer (calm motion throws damage numbers so).
    float pace = 1;

    // The throw; the template fills these in.
    float jumpStart = 0;    // jumpY at each throw
    float jumpDamping = 0;  // jumpY is divided by it at each bounce
    float spinDamping = 0;  // and the spin by this
    float restJump = 0;     // a bounce that leaves jumpY at or below it is the last
    float spinMin = 0, spinMax = 0;
    float speedXMin = 0, speedXMax = 0;
    float speedYMin = 0, speedYMax = 0;
    int orderMin = 0, orderMax = 0;  // sorting order draw, max excluded
    float uprightTime = 0;

    void FixedUpdate() override;
    // Throws the object from where it stands, to the right or to the left.
    void Init(float ground, const std::string& lay, bool isRight);
    void Free();

private:
    void SlowDown();
    void Bounce();
    void TurnUpright();
    platform::Vec3 posVec3;
};
