#pragma once
#include "effects/IPooledObject.h"
#include "platform/Component.h"

// What the pool attaches to a copy that brings no pooled behaviour of its own.
class PooledObject : public platform::Component, public IPooledObject {
public:
    PooledObjectType PoolType() const override { return poolType; }
    void SetPoolType(PooledObjectType type) override { poolType = type; }
    void InitObject() override {}
    void OnObjectSpawn() override {}
    void OnObjectDespawn() override {}
    void Despawn() override;

private:
    PooledObjectType poolType = PooledObjectType::die_fx;
};
