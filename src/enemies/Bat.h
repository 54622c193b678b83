#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class GameManager;

// One of a boss's bats: flies out to the hero and circles him in short hops until its time is
// up, then goes away. Only for show; the bites are the boss's.
class Bat : public platform::Component {
public:
    void Init(platform::Vec3 pos, float _timer);
    void Move();

private:
    platform::Vec3 NearHero() const;
    GameManager* GM = nullptr;
    float timer = 0;
};
