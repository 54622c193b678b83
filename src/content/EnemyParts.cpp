/*
 * Supplies the building blocks an enemy is put together from: the root object, its drawn figure,
 * the health bar, and the marker points and templates that EnemyBase needs. Sizes come from a
 * Figure whose body, head and head position are shares of the whole, so one set of proportions
 * scales with the enemy. The root's origin is at the feet, and everything is placed upwards from
 * there. EnemyObject comes first, since the other steps attach to what it returns. Names given to
 * the figure's children are also the paths that the enemy clips animate.
 */
#include "content/EnemyParts.h"

#include "content/EffectTemplates.h"
#include "content/EnemyClips.h"
#include "enemies/Claws.h"
#include "enemies/EnemyBase.h"
#include "hud/EnHp.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"

using platform::Engine;
using platform::GameObject;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

namespace content::enemy_parts {
namespace {

constexpr float kFxHeight = 0.55f;  // effect point, share of the height
constexpr float kBarGap = 0.3f;     // health bar above the head
constexpr Vec2 kBarSize{1.0f, 0.16f};
constexpr float kStripeInset = 0.04f;  // the stripe inside the bar's frame
constexpr Vec2 kFlameSize{1.0f, 1.4f};

// The scratch is not parented, so it draws on the battle's front layer, above every lane.
constexpr const char* kClawsLayer = "Front";
constexpr int kClawsOrder = 900;
constexpr Vec2 kClawsSize{0.9f, 0.9f};

const platform::ParticleEmission kFireSparks{8, 0.5f, 1.2f, 0.12f, {1, 0.55f, 0.1f, 1}};
constexpr float kFireCycle = 0.4f;

Template ClawsTemplate() {
    return {"Claws", [](Engine& e) {
                GameObject* go = e.CreateObject("Claws");
                Picture(go, "Enemies/Fx/Claws", kClawsSize, kClawsOrder);
                // Set after Picture, which is what adds the renderer being fetched here.
                go->GetComponent<platform::SpriteRenderer>()->sortingLayerName = kClawsLayer;
                go->AddComponent<platform::Animator>()->controller = ClawsClips();
                go->AddComponent<Claws>();
                return go;
            }};
}

Template FlameTemplate() {
    return {"Flame", [](Engine& e) {
                GameObject* go = e.CreateObject("Flame");
                Picture(go, "Enemies/Fx/Flame", kFlameSize, kFlameOrder);
                auto* sparks = go->AddComponent<platform::ParticleEffect>();
                sparks->loop = true;
                sparks->duration = kFireCycle;
                sparks->emission = kFireSparks;
                // One above the flame picture, so the sparks draw over it.
                sparks->sortingOrder = kFlameOrder + 1;
                return go;
            }};
}

// The shared head throw, wearing this type's own head at the figure's size.
Template HeadOf(const std::string& type, const Figure& f) {
    // Captured by value below, so the returned template keeps its own copy of the shared one.
    Template base = HeadTemplate();
    std::string sprite = Art(type, "Head");
    // Same formula as in DrawFigure, so the thrown head is as large as the one on the shoulders.
    float head = f.size.y * f.head;
    return {type + "_Head", [base, sprite, head](Engine& e) {
                GameObject* go = base.build(e);
                if (auto* r = go->GetComponent<platform::SpriteRenderer>()) {
                    // Replaces the picture that the shared template has just loaded; the object
                    // keeps the motion tuned there.
                    r->sprite = platform::Resources::LoadSprite(sprite);
                    r->drawSize = Vec2{head, head};
                }
                return go;
            }};
}

}  // namespace

std::string Art(const std::string& type, const char* part) {
    return "Enemies/" + type + "/" + part;
}

GameObject* Part(Engine& e, const char* name, GameObject* parent, Vec3 at) {
    GameObject* go = e.CreateObject(name, parent);
    go->transform.localPosition = at;
    return go;
}

platform::SpriteRenderer* Picture(GameObject* go, const std::string& sprite, Vec2 size, int order) {
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite(sprite);
    r->drawSize = size;
    r->sortingOrder = order;
    return r;
}

// Turns the head's shares into units from the feet: a 2 by 3 figure with headAt (-0.1, 0.8) has
// its head centre at (-0.2, 2.4). The clips move the head around EnemyPose::headRest, which has to
// agree with this or the head shifts when they play.
Vec3 HeadCentre(const Figure& f) {
    return {f.headAt.x * f.size.x, f.headAt.y * f.size.y, 0};
}

GameObject* EnemyObject(Engine& e, const std::string& name, Vec2 size,
                        std::shared_ptr<const platform::AnimatorController> clips) {
    GameObject* go = e.CreateObject(name);
    go->tag = "Enemy";
    go->AddComponent<platform::SortingGroup>();
    auto* area = go->AddComponent<platform::BoxArea>();
    area->size = size;
    // Lifts the box by half its height so its lower edge sits at the origin: a height of 2 covers
    // 0 to 2.
    area->offset = {0, size.y / 2};
    // A null clip table is allowed and gives an enemy without an Animator.
    if (clips) go->AddComponent<platform::Animator>()->controller = std::move(clips);
    return go;
}

GameObject* DrawFigure(Engine& e, GameObject* enemy, const std::string& type, const Figure& f) {
    float body = f.size.y * f.body;
    float head = f.size.y * f.head;
    GameObject* figure = Part(e, "Figure", enemy, {});
    // Centred at half its own height, so the body stands on the origin.
    Picture(Part(e, "Body", figure, {0, body / 2, 0}), Art(type, "Body"), {f.size.x, body},
            kBodyOrder);
    Picture(Part(e, "Head", figure, HeadCentre(f)), Art(type, "Head"), {head, head}, kHeadOrder);
    return figure;
}

// Frame, and a stripe whose left end is its pivot, so a scale of n keeps n of the bar from the
// left.
GameObject* HealthBar(Engine& e, GameObject* enemy, float height) {
    GameObject* bar = Part(e, "EnHp", enemy, {0, height + kBarGap, 0});
    Picture(Part(e, "Back", bar, {}), "Enemies/Fx/HpBack", kBarSize, kBarOrder);
    Vec2 fill{kBarSize.x - 2 * kStripeInset, kBarSize.y - 2 * kStripeInset};
    // With the constants above the fill is 0.92 by 0.08, so the pivot sits at -0.46 and the
    // picture is pushed 0.46 back to the right. At a scale of 0.5 the fill then runs from -0.46 to
    // 0, its left end unmoved.
    GameObject* stripe = Part(e, "Stripe", bar, {-fill.x / 2, 0, 0});
    Picture(Part(e, "Fill", stripe, {fill.x / 2, 0, 0}), "Enemies/Fx/HpStripe", fill,
            kBarOrder + 1);
    bar->AddComponent<EnHp>()->stripe = stripe;
    return bar;
}

void Wire(Engine& e, GameObject* enemy, EnemyBase& base, int id, const std::string& type,
          const Figure& f) {
    base.id = id;
    base.type = type;
    // The three points hang on the enemy and not on its Figure, so lunges and squashes in the
    // clips do not carry them along.
    base.fx_point = Part(e, "FxPoint", enemy, {0, f.size.y * kFxHeight, 0});
    // The left edge at ground level, the side towards which the attack clips lunge.
    base.front_point = Part(e, "FrontPoint", enemy, {-f.size.x / 2, 0, 0});
    base.head_point = Part(e, "HeadPoint", enemy, HeadCentre(f));
    // These are recipes; no claw, flame, head or bone exists until one is built.
    base.clawsTemplate = ClawsTemplate();
    base.flameTemplate = FlameTemplate();
    base.headTemplate = HeadOf(type, f);
    base.boneTemplate1 = BoneTemplate(1);
    base.boneTemplate2 = BoneTemplate(2);
}

}  // namespace content::enemy_parts
