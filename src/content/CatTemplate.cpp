#include "content/CatTemplate.h"

#include <string>

#include "content/CatClips.h"
#include "content/CatRig.h"
#include "content/ProjectileTemplates.h"
#include "fighters/CatAnimator.h"
#include "fighters/CatController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"

using platform::Engine;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

namespace rig = cat_rig;

// ---- tuning ----------------------------------------------------------------------------------

// One lane nearer than the hero, so it draws in front of his legs and of lane-3 enemies.
constexpr const char* kLayer = "Layer_3";
constexpr int kOrder = 100;

// Reach: from half a unit ahead to 4.5 ahead, so an enemy whose front edge is 2.5 to 3.5 away
// (where it stands and swipes) is inside; from 1 below its feet to 1.6 above, which takes in the
// feet of every lane (0.6 above to 0.8 below its own) and every figure.
constexpr Vec2 kReachSize{4.0f, 2.6f};
constexpr Vec2 kReachOffset{2.5f, 0.3f};
// The spray: the jet's 3.2 units from the can and the fire licking on half a unit more.
constexpr Vec2 kFlameReachSize{4.5f, 2.6f};
constexpr Vec2 kFlameReachOffset{2.75f, 0.3f};

const platform::ParticleEmission kFire{14, 0.45f, 1.6f, 0.16f, {1, 0.5f, 0.1f, 1}};
constexpr float kFireCycle = 0.2f;

// ---- builders --------------------------------------------------------------------------------

GameObject* Place(Engine& e, const char* name, GameObject* parent, Vec3 at) {
    GameObject* go = e.CreateObject(name, parent);
    go->transform.localPosition = at;
    return go;
}

SpriteRenderer* Picture(GameObject* go, const std::string& sprite, Vec2 size, int order) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite(sprite);
    r->drawSize = size;
    r->sortingOrder = order;
    return r;
}

GameObject* Part(Engine& e, GameObject* parent, const rig::Part& look, const char* sprite) {
    GameObject* go = Place(e, look.name, parent, look.rest);
    Picture(go, std::string("Cat/") + sprite, look.size, look.order);
    return go;
}

// The joint turns; its picture hangs from it.
GameObject* Limb(Engine& e, GameObject* parent, const rig::Limb& look, const char* sprite) {
    GameObject* joint = Place(e, look.joint.name, parent, look.joint.rest);
    Picture(Place(e, "Img", joint, look.drawAt), std::string("Cat/") + sprite, look.joint.size,
            look.joint.order);
    return joint;
}

// The player is off until the cat steps forward.
platform::Animator* Legs(Engine& e, GameObject* cat) {
    GameObject* legs = Place(e, rig::kLegs, cat, rig::kHips);
    Limb(e, legs, rig::kLegBack, "LegBack");
    Limb(e, legs, rig::kLegFront, "Leg");
    auto* player = legs->AddComponent<platform::Animator>();
    player->controller = CatLegsClips();
    player->SetEnabled(false);
    return player;
}

// The gun slung on its back and the belt, shown only once the machine gun is owned (Init).
void Kit(Engine& e, GameObject* cat, CatController& cc) {
    cc.ak = Part(e, cat, rig::kAk, "Ak");
    cc.ak->transform.localRotation = rig::kAkSlung;
    cc.belt = Part(e, cat, rig::kBelt, "Belt");
    GameObject* gun = Part(e, cat, rig::kGun, "Gun");
    Part(e, gun, rig::kMuzzle, "Muzzle");
}

// The near paw holds the grenade before the throw; the throw starts from its tip.
void PawFront(Engine& e, GameObject* cat, CatController& cc) {
    GameObject* paw = Limb(e, cat, rig::kPawFront, "Paw");
    Picture(Place(e, rig::kHeld.name, paw, rig::kHeld.rest), "Projectiles/Grenade", rig::kHeld.size,
            rig::kHeld.order);
    cc.grenadePos = Place(e, "GrenadePos", paw, rig::kPawTip);
}

// Hidden until a spray starts.
void FlameProps(Engine& e, GameObject* cat, CatAnimator& ca) {
    ca.aerozole = Part(e, cat, rig::kAerozole, "Aerozole");
    ca.flame = Limb(e, cat, rig::kFlame, "Flame");
    ca.aerozole->SetActive(false);
    ca.flame->SetActive(false);
    auto* fire = Place(e, "Fire", cat, rig::kFireAt)->AddComponent<platform::ParticleEffect>();
    fire->playOnEnable = false;
    fire->loop = true;
    fire->duration = kFireCycle;
    fire->emission = kFire;
    fire->sortingOrder = rig::kFlame.joint.order + 1;
    ca.fire = fire;
}

void Rope(Engine& e, GameObject* cat) {
    Limb(e, cat, rig::kRope, "Rope")->transform.localRotation = rig::kRopeTilt;
}

// Query shapes rather than hit areas: switched off, so that no query spends a slot on them.
platform::BoxArea* Area(Engine& e, GameObject* cat, const char* name, Vec2 size, Vec2 offset) {
    auto* box = e.CreateObject(name, cat)->AddComponent<platform::BoxArea>();
    box->size = size;
    box->offset = offset;
    box->SetEnabled(false);
    return box;
}

void Draw(Engine& e, GameObject* cat, CatController& cc, CatAnimator& ca) {
    Limb(e, cat, rig::kTail, "Tail");
    Limb(e, cat, rig::kPawBack, "PawBack");
    Kit(e, cat, cc);
    Part(e, cat, rig::kBody, "Body");
    Part(e, cat, rig::kHead, "Head");
    PawFront(e, cat, cc);
    FlameProps(e, cat, ca);
    Rope(e, cat);
    ca.legsAnimator = Legs(e, cat);
}

GameObject* BuildCat(Engine& e) {
    GameObject* cat = e.CreateObject("Cat");
    auto* group = cat->AddComponent<platform::SortingGroup>();
    group->sortingLayerName = kLayer;
    group->sortingOrder = kOrder;
    auto* body = cat->AddComponent<platform::Animator>();
    body->controller = CatClips();
    auto* cc = cat->AddComponent<CatController>();
    auto* ca = cat->AddComponent<CatAnimator>();
    cc->isActive = true;
    cc->catAnimator = ca;
    cc->attackBox = Area(e, cat, "AttackBox", kReachSize, kReachOffset);
    cc->flameBox = Area(e, cat, "FlameBox", kFlameReachSize, kFlameReachOffset);
    cc->grenadeTemplate = GrenadeTemplate();
    ca->catController = cc;
    ca->animator = body;
    Draw(e, cat, *cc, *ca);
    return cat;
}

}  // namespace

Template CatTemplate() {
    return {"Cat", BuildCat};
}

}  // namespace content
