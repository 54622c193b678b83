#pragma once
#include <string>

#include "effects/IPooledObject.h"
#include "platform/Component.h"
#include "platform/SortingGroup.h"

// A pooled particle effect (die, hit, bottle splash): the template's particles fire when it is
// activated, and it goes back to the pool `timer` seconds after each spawn.
class IParticleEffect : public platform::Component, public IPooledObject {
public:
    float timer = 0;
    platform::SortingGroup* sort = nullptr;

    PooledObjectType PoolType() const override { return poolType; }
    void SetPoolType(PooledObjectType type) override { poolType = type; }
    void InitObject() override;
    void OnObjectSpawn() override;
    void OnObjectDespawn() override {}
    void Despawn() override;
    // Draws in front of everything on the layer; every spawner calls it right after the spawn.
    void Init(const std::string& lay);

private:
    PooledObjectType poolType = PooledObjectType::die_fx;
};
