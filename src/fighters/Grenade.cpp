#include "fighters/Grenade.h"

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleEnemy.h"
#include "battle/CameraController.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Time.h"

using platform::Vec3;

namespace {

constexpr float kArcRise = 4;       // the top of the arc, above the landing point, halfway
constexpr float kHeadStart = 0.5f;  // the path is joined a little ahead of the paw
constexpr float kSpin = -10;        // degrees a fixed step
constexpr float kDepth = 1;
constexpr float kArrivalSlack = 1e-3f;  // of a step: float rounding does not add a step
constexpr int kBlastSound = 10;
constexpr float kShake = 0.3f;
constexpr const char* kEnemyTag = "Enemy";

}  // namespace

void Grenade::Init(Vec3 start, Vec3 finish, int _power) {
    power = _power;
    col = GetComponent<platform::BoxArea>();
    path = ThrowPath::Through({start.x, start.y},
                              {start.x + (finish.x - start.x) * 0.5f, finish.y + kArcRise},
                              {finish.x, finish.y});
    posVec3.z = kDepth;
    dx = start.x + kHeadStart;
    speed = finish.x - start.x;
    stopX = finish.x;
}

void Grenade::FixedUpdate() {
    float step = speed * platform::Time::fixedDeltaTime();
    if (dx >= stopX - step * kArrivalSlack) {
        Blast();
        return;
    }
    posVec3 = {dx, path.Y(dx), kDepth};
    dx += step;
    transform().SetPosition(posVec3);
    transform().localRotation += kSpin;
}

// The area is a query shape, switched off in the template, so it never takes a slot itself.
void Grenade::Blast() {
    colliders.fill(nullptr);
    int n = col ? GetEngine().physics->OverlapBox(col->Center(), col->WorldSize(), colliders) : 0;
    for (int i = n - 1; i >= 0; --i) {
        platform::GameObject* hit = colliders[i]->gameObject;
        if (hit->tag != kEnemyTag || hit->IsDestroyed()) continue;
        if (auto* enemy = hit->GetComponentInParent<BattleEnemy>()) enemy->Damage_Exposion(power);
    }
    GameManager* gm = GameManager::instance;
    if (gm && SoundManager::instance) SoundManager::instance->PlaySound(kBlastSound);
    if (LevelManager* level = Battle::Level()) level->GrenadeEffect(transform().Position());
    if (CameraController* camera = Battle::Camera()) camera->Shake(kShake);
    GetEngine().Destroy(gameObject);
}
