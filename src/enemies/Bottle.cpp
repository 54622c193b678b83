#include "enemies/Bottle.h"

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "effects/IParticleEffect.h"
#include "effects/ObjectPooler.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kAimSpread = 0.2f;  // lands up to this far either side of the hero
constexpr float kArcRise = 2;       // the top of the arc, above the hand, halfway
constexpr float kLandingY = -0.5f;
constexpr float kSpin = 20;  // degrees a fixed step
constexpr float kDepth = 1;
// Fifty steps of speed × step length reach stopX only up to float rounding; within a thousandth
// of a step counts as there, so every flight lands on the same step.
constexpr float kArrivalSlack = 1e-3f;
constexpr int kBottleSound = 33;
constexpr const char* kBurstLayer = "Layer_4";

}  // namespace

void Bottle::Init(Vec3 start, int _power) {
    GM = GameManager::instance;
    power = _power;
    PlayerController* hero = Battle::Hero();
    float heroX = hero ? hero->transform().Position().x : start.x;
    float t = heroX + platform::Random::Range(-kAimSpread, kAimSpread);
    path = ThrowPath::Through(
        {start.x, start.y}, {start.x + (start.x - t) * -0.5f, start.y + kArcRise}, {t, kLandingY});
    posVec3.z = kDepth;
    dx = start.x;
    speed = start.x - t;  // the whole distance a second: near or far, one second in the air
    stopX = t;
}

void Bottle::FixedUpdate() {
    float step = speed * platform::Time::fixedDeltaTime();
    if (dx <= stopX + step * kArrivalSlack) {
        Land();
        return;
    }
    posVec3 = {dx, path.Y(dx), kDepth};
    dx -= step;
    transform().SetPosition(posVec3);
    ExtraUpdate();
}

void Bottle::ExtraUpdate() {
    if (img) img->transform.localRotation += kSpin;
}

void Bottle::LandingSound() {
    if (GM && SoundManager::instance) SoundManager::instance->PlaySound(kBottleSound);
}

void Bottle::Land() {
    if (ObjectPooler::pool) {
        platform::GameObject* fx =
            ObjectPooler::pool->SpawnFromPool(PooledObjectType::bottle_fx, transform().Position());
        if (auto* effect = fx ? fx->GetComponent<IParticleEffect>() : nullptr)
            effect->Init(kBurstLayer);
    }
    LandingSound();
    if (PlayerController* hero = Battle::Hero()) hero->Damage_Physical(power, 0);
    GetEngine().Destroy(gameObject);
}
