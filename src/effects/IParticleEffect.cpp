/*
 * Looks up the sorting group once per copy, times the return to the pool from each spawn, and
 * gives the effect a fixed order on whichever layer Init names.
 */
#include "effects/IParticleEffect.h"

#include "effects/ObjectPooler.h"

namespace {
constexpr int kFrontOrder = 999;
}

void IParticleEffect::InitObject() {
    sort = GetComponent<platform::SortingGroup>();
}

void IParticleEffect::OnObjectSpawn() {
    Invoke(
        "Despawn", [this] { Despawn(); }, timer);
}

void IParticleEffect::Despawn() {
    if (ObjectPooler::Instance) ObjectPooler::Instance->Despawn(gameObject);
}

void IParticleEffect::Init(const std::string& lay) {
    if (!sort) return;
    sort->sortingLayerName = lay;
    sort->sortingOrder = kFrontOrder;
}
