#pragma once
#include "effects/PooledObjectType.h"

// What the pool asks of every object it holds. Implemented by components, so the pool finds it
// with GetComponent.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual PooledObjectType PoolType() const = 0;
    virtual void SetPoolType(PooledObjectType type) = 0;
    // Once, right after the copy is made.
    virtual void InitObject() = 0;
    // Each hand-out, after activation and placing.
    virtual void OnObjectSpawn() = 0;
    // Each return, before deactivation.
    virtual void OnObjectDespawn() = 0;
    // Gives the object back to the pool.
    virtual void Despawn() = 0;
};
