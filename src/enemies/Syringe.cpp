#include "enemies/Syringe.h"

#include <cmath>
#include <numbers>

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "effects/IParticleEffect.h"
#include "effects/ObjectPooler.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Tween.h"

using platform::Vec3;

namespace {

constexpr float kSpeed = 70;        // units a second
constexpr float kHitSpread = 0.5f;  // the spark lands up to this far from the hero
constexpr float kPunch = 0.3f;
constexpr const char* kHitLayer = "Layer_5";

}  // namespace

void Syringe::Init(int _power, int /*_curLine*/) {
    power = _power;
    GM = GameManager::instance;
    Vec3 from = transform().Position();
    PlayerController* hero = Battle::Hero();
    Vec3 to = hero ? hero->transform().Position() : from;
    // Timed over the distance in the plane of the fight: the hero stands at depth 0 and the
    // thrower at its lane's depth, which would otherwise slow a throw from 7 units threefold.
    Vec3 d = to - from;
    float distance = std::hypot(d.x, d.y);
    transform().SetRotation(std::atan2(d.y, d.x) * 180 /
                            std::numbers::pi_v<float>);  // needle first
    platform::Tweens::Move(gameObject, to, distance / kSpeed).OnComplete([this] { Damage(); });
}

void Syringe::Damage() {
    if (PlayerController* hero = Battle::Hero()) {
        Vec3 at = hero->transform().Position() +
                  Vec3{platform::Random::Range(-kHitSpread, kHitSpread),
                       platform::Random::Range(-kHitSpread, kHitSpread), 0};
        ObjectPooler* pool = ObjectPooler::pool.Get();
        platform::GameObject* fx =
            pool ? pool->SpawnFromPool(PooledObjectType::hit_fx, at) : nullptr;
        if (auto* effect = fx ? fx->GetComponent<IParticleEffect>() : nullptr)
            effect->Init(kHitLayer);
        hero->Damage_Physical(power, kPunch);
    }
    GetEngine().Destroy(gameObject);
}
