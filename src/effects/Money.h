#pragma once
#include <string>

#include "effects/IPooledObject.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

// A banknote out of a dying enemy: bursts up and sideways, then flutters down swinging until it
// lies on the ground, and goes back to the pool `timer` seconds after each spawn. Decoration
// only: the kill itself credits the money.
class Money : public platform::Component, public IPooledObject {
public:
    int timer = 0;  // seconds
    int state = 0;  // 0 bursting out, 1 fluttering down
    bool isMove = false;
    float groundY = 0;
    float posX = 0;
    float ampletudaX = 0;
    float speedX = 0;  // swing phase per fixed step
    float speedY = 0;  // fall per fixed step

    // The look and the throw; the template fills these in.
    std::string spritePath;  // followed by a look number 0 .. lookCount - 1
    int lookCount = 1;
    float groundLift = 0;
    float swingMin = 0, swingMax = 0;
    float fallPerSwing = 0;  // speedY = speedX * fallPerSwing
    float burstX = 0;        // sideways reach of the burst, either way
    float burstMinY = 0, burstMaxY = 0;
    float burstZ = 0;
    float burstTime = 0;

    PooledObjectType PoolType() const override { return poolType; }
    void SetPoolType(PooledObjectType type) override { poolType = type; }
    void InitObject() override;
    void OnObjectSpawn() override;
    void OnObjectDespawn() override {}
    void Despawn() override;
    void FixedUpdate() override;

    // Throws the note from where it was spawned; ground is the enemy's own height.
    void Init(float ground, const std::string& layer);
    void NextState();

private:
    void Flutter();
    PooledObjectType poolType = PooledObjectType::green;
    platform::SpriteRenderer* renderer_ = nullptr;
    platform::Vec3 pos;
    float angX = 0;
};
