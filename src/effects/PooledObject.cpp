/*
 * Hands its object back through the pool's instance; without one, nothing happens.
 */
#include "effects/PooledObject.h"

#include "effects/ObjectPooler.h"

void PooledObject::Despawn() {
    if (ObjectPooler::Instance) ObjectPooler::Instance->Despawn(gameObject);
}
