/*
 * Flies an object along a thrown arc in fixed steps. Init draws the speeds and spin and schedules
 * Free; FixedUpdate then applies drag and gravity, moves a private position and writes it to the
 * transform. Bounces weaken until one clears isMove, after which the object lies still until Free
 * destroys it.
 */
#include "effects/GravityObject.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SortingGroup.h"
#include "platform/Tween.h"

using platform::Random;

void GravityObject::Init(float ground, const std::string& lay, bool right) {
    groundY = deltaY + ground;
    isRight = right;
    isMove = true;
    rotationVec3.z = -Random::Range(spinMin, spinMax);
    speedX = Random::Range(speedXMin, speedXMax);
    speedY = Random::Range(speedYMin, speedYMax);
    jumpY = jumpStart;
    // The steps work on this copy and overwrite the transform, so a move made elsewhere during the
    // flight is lost.
    posVec3 = transform().Position();
    int order = Random::Range(orderMin, orderMax);
    if (auto* sort = GetComponent<platform::SortingGroup>()) {
        sort->sortingLayerName = lay;
        sort->sortingOrder = order;
    }
    // The draws assume a throw to the right; a left throw mirrors both, so speedX 0.1 and spin -5
    // become -0.1 and 5.
    if (!isRight) {
        speedX = -speedX;
        rotationVec3.z = -rotationVec3.z;
    }
    // A timer of 2 at pace 0.5 gives 4 s; the test avoids dividing by zero.
    Invoke(
        "Free", [this] { Free(); }, pace > 0 ? timer / pace : timer);
}

void GravityObject::Free() {
    GetEngine().Destroy(gameObject);
}

void GravityObject::FixedUpdate() {
    if (!isMove) return;
    SlowDown();
    speedY -= gravY * pace;
    posVec3.x += speedX * pace;
    posVec3.y += speedY * pace;
    if (posVec3.y < groundY) Bounce();
    transform().SetPosition(posVec3);
    transform().localRotation += rotationVec3.z * pace;
}

void GravityObject::SlowDown() {
    if (isRight)
        speedX = speedX > 0 ? speedX - gravX * pace : 0;
    else
        speedX = speedX < 0 ? speedX + gravX * pace : 0;
}

void GravityObject::Bounce() {
    posVec3.y = groundY;
    // The jump is used before it is reduced. With jumpStart 0.4, jumpDamping 2 and restJump 0.1,
    // the first bounce rises at 0.4 and leaves 0.2; the second leaves 0.1 and ends the motion on
    // the ground.
    speedY = jumpY;
    jumpY /= jumpDamping;
    rotationVec3.z /= spinDamping;
    if (jumpY <= restJump) isMove = false;
    if (!isZeroRotation) return;
    isZeroRotation = false;
    // FixedUpdate goes on adding the spin, which would disturb the upright tween if it were not
    // zero.
    rotationVec3.z = 0;
    TurnUpright();
}

void GravityObject::TurnUpright() {
    // The shortest way back: a spun-up angle of several turns would otherwise unwind them all.
    transform().localRotation = std::remainder(transform().localRotation, 360.0f);
    platform::Tweens::Rotate(gameObject, 0, uprightTime);
}
