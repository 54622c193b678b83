/*
 * Turns the two attack events into bottles thrown from either hand, launched at that hand's point
 * with the boss's power, and keeps a voice routine running from Init until the stage ends.
 */
#include "bosses/Boos_0.h"

#include "audio/SoundManager.h"
#include "bosses/BossVoice.h"
#include "core/GameManager.h"
#include "enemies/Bottle.h"
#include "enemies/Thrown.h"

namespace {
constexpr int kThrowSound = 2;
}  // namespace

Boos_0::Boos_0() : BossBase("Cutscene_2", 20, 0.4f) {}

void Boos_0::Awake() {
    EnemyBase::Awake();
    BindEvent("Attack2", [this] { Attack2(); });
}

// The voice calls from the start, awake or not.
void Boos_0::Init(int _curLine, int _curNum) {
    EnemyBase::Init(_curLine, _curNum);
    StartRoutine("Voice", BossVoice());
}

void Boos_0::Attack() {
    Throw(bottle1_point);
}

void Boos_0::Attack2() {
    Throw(bottle2_point);
}

void Boos_0::Throw(const platform::GameObject* point) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(kThrowSound);
    platform::Vec3 hand = PointOf(point, *this);
    if (auto* bottle = Thrown<Bottle>(GetEngine(), bottleTemplate, hand)) bottle->Init(hand, power);
}

void Boos_0::EndStage() {
    // The defeat leaves the voice running; it falls silent here, with three explosions still to
    // go.
    StopRoutine("Voice");
    BossBase::EndStage();
}
