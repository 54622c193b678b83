#pragma once
#include "battle/ThrowPath.h"
#include "platform/Component.h"
#include "platform/Math.h"

class GameManager;

// A bottle thrown at the hero: an arc from the hand to where he stands, one second whatever the
// distance; it cannot miss. The throwing enemy copies the template at its hand and calls Init.
class Bottle : public platform::Component {
public:
    platform::GameObject* img = nullptr;  // the picture that spins in flight

    void Init(platform::Vec3 start, int _power);
    void FixedUpdate() override;
    virtual void ExtraUpdate();

protected:
    virtual void LandingSound();

private:
    void Land();
    GameManager* GM = nullptr;
    ThrowPath path;
    float dx = 0;
    float speed = 10;
    float stopX = 0;
    platform::Vec3 posVec3;
    int power = 0;
};
