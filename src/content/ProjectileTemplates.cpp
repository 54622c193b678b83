#include "content/ProjectileTemplates.h"

#include "enemies/Bomb.h"
#include "enemies/Bottle.h"
#include "enemies/Syringe.h"
#include "fighters/Grenade.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"

using platform::Engine;
using platform::GameObject;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

// ---- tuning ----------------------------------------------------------------------------------

// Thrown things fly over every lane.
constexpr const char* kLayer = "Front";
constexpr int kOrder = 800;

constexpr Vec2 kBottleSize{0.22f, 0.5f};
constexpr Vec2 kBombSize{0.42f, 0.46f};
constexpr Vec2 kGrenadeSize{0.3f, 0.4f};
constexpr Vec2 kSyringeSize{0.6f, 0.16f};

// The fuse's sparks, at the top of the bomb picture.
constexpr Vec3 kFuseAt{0.1f, 0.22f};
const platform::ParticleEmission kFuseSparks{5, 0.25f, 0.8f, 0.05f, {1, 0.85f, 0.3f, 1}};
constexpr float kFuseCycle = 0.15f;

// The blast: 3 units either side of where it lands, and from lane 7's feet to above lane 0's
// knees, so every lane is caught; the cat aims 3 beyond the first enemy.
constexpr Vec2 kBlastSize{6.5f, 2.5f};

// ---- builders --------------------------------------------------------------------------------

platform::SpriteRenderer* Picture(GameObject* go, const char* sprite, Vec2 size) {
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite(sprite);
    r->drawSize = size;
    r->sortingLayerName = kLayer;
    r->sortingOrder = kOrder;
    return r;
}

// The picture is a child, so it spins while the object flies straight along the arc.
template <class Thrown>
GameObject* Spinning(Engine& e, const char* name, const char* sprite, Vec2 size) {
    GameObject* go = e.CreateObject(name);
    GameObject* img = e.CreateObject("Img", go);
    Picture(img, sprite, size);
    go->AddComponent<Thrown>()->img = img;
    return go;
}

void Fuse(Engine& e, GameObject* bomb) {
    GameObject* go = e.CreateObject("Fuse", bomb->transform.Find("Img")->gameObject);
    go->transform.localPosition = kFuseAt;
    auto* sparks = go->AddComponent<platform::ParticleEffect>();
    sparks->loop = true;
    sparks->duration = kFuseCycle;
    sparks->emission = kFuseSparks;
    sparks->sortingLayerName = kLayer;
    sparks->sortingOrder = kOrder + 1;
}

// A query shape rather than a hit area: switched off, so no query counts it.
void BlastArea(GameObject* grenade) {
    auto* area = grenade->AddComponent<platform::BoxArea>();
    area->size = kBlastSize;
    area->SetEnabled(false);
}

}  // namespace

Template BottleTemplate() {
    return {"Bottle", [](Engine& e) {
                return Spinning<Bottle>(e, "Bottle", "Projectiles/Bottle", kBottleSize);
            }};
}

Template BombTemplate() {
    return {"Bomb", [](Engine& e) {
                GameObject* go = Spinning<Bomb>(e, "Bomb", "Projectiles/Bomb", kBombSize);
                Fuse(e, go);
                return go;
            }};
}

Template GrenadeTemplate() {
    return {"Grenade", [](Engine& e) {
                GameObject* go = e.CreateObject("Grenade");
                Picture(go, "Projectiles/Grenade", kGrenadeSize);
                BlastArea(go);
                go->AddComponent<Grenade>();
                return go;
            }};
}

Template SyringeTemplate() {
    return {"Syringe", [](Engine& e) {
                GameObject* go = e.CreateObject("Syringe");
                Picture(go, "Projectiles/Syringe", kSyringeSize);
                go->AddComponent<Syringe>();
                return go;
            }};
}

}  // namespace content
