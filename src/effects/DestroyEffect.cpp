/*
 * Schedules the removal of its own object as soon as it starts.
 */
#include "effects/DestroyEffect.h"

#include "platform/Engine.h"

void DestroyEffect::Start() {
    Invoke(
        "Despawn", [this] { Despawn(); }, timer);
}

void DestroyEffect::Despawn() {
    GetEngine().Destroy(gameObject);
}
