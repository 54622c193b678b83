#include "content/HeroTemplate.h"

#include "content/HeroClips.h"
#include "content/HeroRig.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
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

namespace rig = hero_rig;

// ---- tuning ----------------------------------------------------------------------------------

constexpr const char* kLayer = "Layer_2";
constexpr int kOrder = 100;

// Reach: from half a unit before his chest to 4 units ahead, so an enemy whose front edge is 2
// to 3.5 units away (where he stands and punches) is inside; 3.2 tall from just under his feet,
// enough for an enemy on any lane.
constexpr Vec2 kReachSize{3.5f, 3.2f};
constexpr Vec2 kReachOffset{2.25f, 0.7f};
constexpr const char* kLegSprite = "Player/Legs/Leg";

constexpr Vec3 kCoffeeAt{0.45f, 1.5f};  // over the cup at his mouth
constexpr int kCoffeeOrder = 70;
const platform::ParticleEmission kSteam{16, 0.8f, 1.2f, 0.12f, {0.9f, 0.85f, 0.8f, 0.8f}};
constexpr float kSteamCycle = 0.5f;

// ---- builders --------------------------------------------------------------------------------

SpriteRenderer* Part(Engine& e, GameObject* parent, const rig::Part& look) {
    GameObject* go = e.CreateObject(look.name, parent);
    go->transform.localPosition = look.rest;
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->drawSize = look.size;
    sprite->sortingOrder = look.order;
    return sprite;
}

// A leg turns about its hip; the shin sprite hangs below it.
void Leg(Engine& e, GameObject* legs, const rig::Part& look) {
    GameObject* hip = e.CreateObject(look.name, legs);
    hip->transform.localPosition = look.rest;
    SpriteRenderer* shin = Part(e, hip, {rig::kShin, rig::kShinBelowHip, look.size, look.order});
    shin->sprite = platform::Resources::LoadSprite(kLegSprite);
}

void Dress(Engine& e, GameObject* hero, PlayerController& pc) {
    pc.pistol = Part(e, hero, rig::kPistol);
    pc.shoulderL = Part(e, hero, rig::kShoulderL);
    pc.body = Part(e, hero, rig::kBody);
    pc.head = Part(e, hero, rig::kHead);
    pc.shoulderR = Part(e, hero, rig::kShoulderR);
    pc.weapon = Part(e, hero, rig::kWeapon);
}

// The player is off until he steps forward.
platform::Animator* Legs(Engine& e, GameObject* hero) {
    GameObject* legs = e.CreateObject(rig::kLegs, hero);
    legs->transform.localPosition = rig::kHips;
    Leg(e, legs, rig::kLegBack);
    Leg(e, legs, rig::kLegFront);
    auto* player = legs->AddComponent<platform::Animator>();
    player->controller = HeroLegsClips();
    player->SetEnabled(false);
    return player;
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
