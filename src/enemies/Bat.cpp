/*
 * Chains random tweens: Init puts the bat near the given point and sends it towards the hero, and
 * each finished tween calls Move, which picks a fresh spot or, once time is up, hides the bat. It
 * is deactivated rather than destroyed, and Init switches it on again.
 */
#include "enemies/Bat.h"

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "fighters/Fighters.h"
#include "fighters/PlayerController.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"

using platform::Random;
using platform::Vec3;

namespace {
constexpr float kSpreadX = 1;  // either side of the point aimed at
constexpr float kRise = 2;     // up to this far above it
constexpr float kFlyOutMin = 1, kFlyOutMax = 1.5f;
constexpr float kHopMin = 0.3f, kHopMax = 0.5f;

Vec3 Around(Vec3 at) {
    return at + Vec3{Random::Range(-kSpreadX, kSpreadX), Random::Range(0.0f, kRise), 0};
}
}  // namespace

void Bat::Init(Vec3 pos, float _timer) {
    GM = GameManager::instance;
    transform().SetPosition(Around(pos));
    gameObject->SetActive(true);
    platform::Tweens::Move(gameObject, NearHero(), Random::Range(kFlyOutMin, kFlyOutMax))
        .OnComplete([this] { Move(); });
    // Counted from launch, so the flight out uses part of it. A hop under way is finished first: 3
    // seconds may last about 3.5.
    timer = platform::Time::time() + _timer;
}

void Bat::Move() {
    if (timer > platform::Time::time()) {
        platform::Tweens::Move(gameObject, NearHero(), Random::Range(kHopMin, kHopMax))
            .OnComplete([this] { Move(); });
    } else {
        gameObject->SetActive(false);
    }
}

// With no hero about, the bat circles where it is.
Vec3 Bat::NearHero() const {
    PlayerController* hero = Battle::Hero();
    return Around(hero ? hero->transform().Position() : transform().Position());
}
