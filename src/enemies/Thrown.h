#pragma once
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Template.h"

// A thrower's copy of its projectile, made unturned at the hand; the projectile's component, or
// nothing if the template carries none.
template <class T>
T* Thrown(platform::Engine& engine, const platform::Template& thrown, platform::Vec3 hand) {
    platform::GameObject* made = engine.Instantiate(thrown, hand);
    return made ? made->GetComponent<T>() : nullptr;
}

// Where a point of the thrower is now, or the thrower itself without one.
inline platform::Vec3 PointOf(const platform::GameObject* point, const platform::Component& owner) {
    return point ? point->transform.Position() : owner.transform().Position();
}
