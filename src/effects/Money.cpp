/*
 * Moves a pooled banknote in two phases: a tween carries it through the burst, then NextState
 * hands it to Flutter, which runs once per fixed step. The look is drawn once per copy in
 * InitObject, while Init draws a new throw and resets the phase, so a reused note starts afresh.
 * The return to the pool is timed from the spawn, not from the landing.
 */
#include "effects/Money.h"

#include <cmath>

#include "effects/ObjectPooler.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Tween.h"

using platform::Random;

void Money::InitObject() {
    renderer_ = GetComponent<platform::SpriteRenderer>();
    int look = Random::Range(0, lookCount);
    if (renderer_)
        renderer_->sprite = platform::Resources::LoadSprite(spritePath + std::to_string(look));
}

void Money::OnObjectSpawn() {
    Invoke(
        "Despawn", [this] { Despawn(); }, static_cast<float>(timer));
}

void Money::Despawn() {
    // A burst still running would go on moving the note after its return and then call NextState
    // on it.
    platform::Tweens::Kill(gameObject);
    if (ObjectPooler::Instance) ObjectPooler::Instance->Despawn(gameObject);
}

void Money::Init(float ground, const std::string& layer) {
    if (renderer_) renderer_->sortingLayerName = layer;
    isMove = true;
    groundY = ground + groundLift;
    angX = 0;
    state = 0;
    float r = Random::Range(swingMin, swingMax);
    speedX = r;
    // One draw sets both speeds, so a note that swings faster also falls faster: with fallPerSwing
    // 0.1, a draw of 0.2 falls 0.02 per step.
    speedY = r * fallPerSwing;
    pos = transform().Position();
    float dx = Random::Range(-burstX, burstX);
    float dy = Random::Range(burstMinY, burstMaxY);
    platform::Tweens::Move(gameObject, {pos.x + dx, pos.y + dy, burstZ}, burstTime)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([this] { NextState(); });
}

void Money::NextState() {
    pos = transform().Position();
    // The swing is centred where the burst ended; angX is still 0, so the first offset is sin 0 =
    // 0 and the note does not jump sideways.
    posX = pos.x;
    state = 1;
}

void Money::FixedUpdate() {
    if (isMove && state == 1) Flutter();
}

void Money::Flutter() {
    float s = std::sin(angX);
    angX += speedX;
    pos.x = posX + s * ampletudaX;
    pos.y -= speedY;
    if (pos.y < groundY) isMove = false;
    transform().SetPosition(pos);
}
