/*
 * Adds a random turn of -40 to 39 whole degrees to a new scratch, which the Free event later
 * destroys.
 */
#include "enemies/Claws.h"

#include "platform/Engine.h"
#include "platform/Random.h"

namespace {
constexpr int kTurnFrom = -40;  // whole degrees, upper bound excluded
constexpr int kTurnTo = 40;
}  // namespace

void Claws::Awake() {
    BindEvent("Free", [this] { Free(); });
    transform().localRotation += static_cast<float>(platform::Random::Range(kTurnFrom, kTurnTo));
}

void Claws::Free() {
    GetEngine().Destroy(gameObject);
}
