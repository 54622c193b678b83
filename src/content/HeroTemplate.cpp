#include "content/HeroTemplate.h"

#include "content/HeroClips.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics2D.h"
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

// ---- tuning ----------------------------------------------------------------------------------

constexpr const char* kLayer = "Layer_2";
constexpr int kOrder = 100;

// Feet at his position, 2.1 units tall like a slim enemy. Reach: from half a unit before his
// chest to 4 units ahead, so an enemy whose front edge is 2 to 3.5 units away (where he stands
// and punches) is inside; 3.2 tall from just under his feet, enough for an enemy on any lane.
constexpr Vec2 kReachSize{3.5f, 3.2f};
constexpr Vec2 kReachOffset{2.25f, 0.7f};

struct PartLook {
    const char* name;
    Vec3 position;
    Vec2 size;
    int order;  // far arm behind the body, near arm and weapon in front
};

const PartLook kPistol{"Pistol", {0.4f, 1.15f}, {0.5f, 0.3f}, 10};
const PartLook kShoulderL{"ShoulderL", {-0.15f, 1.3f}, {0.35f, 0.45f}, 20};
const PartLook kBody{"Body", {0, 0.75f}, {0.8f, 1.5f}, 30};
const PartLook kHead{"Head", {0.05f, 1.75f}, {0.6f, 0.6f}, 40};
const PartLook kShoulderR{"ShoulderR", {0.2f, 1.3f}, {0.35f, 0.45f}, 50};
const PartLook kWeapon{"Weapon", {0.55f, 1.05f}, {0.5f, 0.5f}, 60};

constexpr Vec3 kCoffeeAt{0.45f, 1.5f};  // over the cup at his mouth
constexpr int kCoffeeOrder = 70;
const platform::ParticleEmission kSteam{16, 0.8f, 1.2f, 0.12f, {0.9f, 0.85f, 0.8f, 0.8f}};
constexpr float kSteamCycle = 0.5f;

// ---- builders --------------------------------------------------------------------------------

SpriteRenderer* Part(Engine& e, GameObject* hero, const PartLook& look) {
    GameObject* go = e.CreateObject(look.name, hero);
    go->transform.localPosition = look.position;
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->drawSize = look.size;
    sprite->sortingOrder = look.order;
    return sprite;
}

void Dress(Engine& e, GameObject* hero, PlayerController& pc) {
    pc.pistol = Part(e, hero, kPistol);
    pc.shoulderL = Part(e, hero, kShoulderL);
    pc.body = Part(e, hero, kBody);
    pc.head = Part(e, hero, kHead);
    pc.shoulderR = Part(e, hero, kShoulderR);
    pc.weapon = Part(e, hero, kWeapon);
}

// Off until he steps forward.
platform::Animator* Legs(Engine& e, GameObject* hero) {
    auto* legs = e.CreateObject("Legs", hero)->AddComponent<platform::Animator>();
    legs->controller = HeroLegsClips();
    legs->SetEnabled(false);
    return legs;
}

platform::ParticleEffect* Steam(Engine& e, GameObject* hero) {
    GameObject* go = e.CreateObject("CoffeeFx", hero);
    go->transform.localPosition = kCoffeeAt;
    auto* fx = go->AddComponent<platform::ParticleEffect>();
    fx->playOnEnable = false;
    fx->duration = kSteamCycle;
    fx->emission = kSteam;
    fx->sortingOrder = kCoffeeOrder;
    return fx;
}

// A query shape rather than a hit area: switched off, so that no reach query (his own, the
// cat's, a grenade's) spends a result slot on it.
platform::BoxArea* Reach(GameObject* hero) {
    auto* box = hero->AddComponent<platform::BoxArea>();
    box->size = kReachSize;
    box->offset = kReachOffset;
    box->SetEnabled(false);
    return box;
}

GameObject* BuildHero(Engine& e, bool fights) {
    GameObject* hero = e.CreateObject("Player");
    hero->tag = "Player";
    auto* group = hero->AddComponent<platform::SortingGroup>();
    group->sortingLayerName = kLayer;
    group->sortingOrder = kOrder;
    auto* body = hero->AddComponent<platform::Animator>();
    body->controller = HeroClips();
    auto* pc = hero->AddComponent<PlayerController>();
    auto* pa = hero->AddComponent<PlayerAnimator>();
    pc->isActive = fights;
    pc->playerAnimator = pa;
    pc->attackBox = Reach(hero);
    Dress(e, hero, *pc);
    pa->playerController = pc;
    pa->animator = body;
    pa->legsAnimator = Legs(e, hero);
    pa->coffeeFx = Steam(e, hero);
    return hero;
}

}  // namespace

Template HeroTemplate() {
    return {"Player", [](Engine& e) { return BuildHero(e, true); }};
}

Template HeroFigureTemplate() {
    return {"Player", [](Engine& e) { return BuildHero(e, false); }};
}

}  // namespace content
