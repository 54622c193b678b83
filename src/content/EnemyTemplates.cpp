#include "content/EnemyTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "content/EffectTemplates.h"
#include "content/EnemyClips.h"
#include "enemies/Claws.h"
#include "enemies/EnemyBase.h"
#include "hud/EnHp.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"

using platform::Engine;
using platform::GameObject;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

// ---- tuning ----------------------------------------------------------------------------------

// A figure, feet at the origin, facing left: its size in world units, the body's share of the
// height from the ground, the head's size as a share of the height and the head's centre (x as a
// share of the width from the middle, y as a share of the height).
struct Figure {
    Vec2 size;
    float body;
    float head;
    Vec2 headAt;
};

constexpr Figure kSlim{{1.0f, 2.1f}, 0.72f, 0.28f, {0, 0.86f}};
constexpr Figure kRegular{{1.1f, 2.2f}, 0.72f, 0.28f, {0, 0.86f}};
constexpr Figure kBig{{1.4f, 2.4f}, 0.72f, 0.28f, {0, 0.86f}};
constexpr Figure kLow{{1.4f, 1.1f}, 0.7f, 0.5f, {-0.32f, 0.7f}};  // a beast, head in front
constexpr Figure kBoss{{2.0f, 3.2f}, 0.72f, 0.28f, {0, 0.86f}};

// Locations: the street, the docks, the sewers, the plant.
// One template entry: its enemyStats key, its clip prefix, its tempo and its figure.
struct EnemyRow {
    int id;
    const char* type;
    EnemyTempo tempo;
    Figure figure;
};

using T = EnemyTempo;

// Keys run with the location's difficulty; 20 (no money) and 29 are left to spawned enemies.
constexpr std::array<EnemyRow, 28> kEnemies{{
    {0, "Thug", T::Steady, kRegular},     {1, "Punk", T::Quick, kSlim},
    {2, "Knife", T::Quick, kSlim},        {3, "Chain", T::Steady, kRegular},
    {4, "Bottle", T::Steady, kRegular},   {5, "Brute", T::Heavy, kBig},
    {6, "Boss0", T::Boss, kBoss},
    {7, "Sailor", T::Steady, kRegular},   {8, "Hook", T::Quick, kSlim},
    {9, "Docker", T::Heavy, kBig},        {10, "Gas", T::Steady, kRegular},
    {11, "Bomber", T::Steady, kRegular},  {12, "Diver", T::Heavy, kBig},
    {13, "Boss1", T::Boss, kBoss},
    {14, "Tramp", T::Steady, kRegular},   {15, "Plumber", T::Quick, kSlim},
    {16, "Doctor", T::Steady, kRegular},  {17, "Digger", T::Heavy, kBig},
    {18, "Sister", T::Steady, kSlim},     {19, "Worm", T::Heavy, kLow},
    {21, "Boss2", T::Boss, kBoss},
    {22, "Guard", T::Steady, kRegular},   {23, "Dog", T::Quick, kLow},
    {24, "Worker", T::Steady, kRegular},  {25, "Welder", T::Quick, kSlim},
    {26, "Foreman", T::Heavy, kBig},      {27, "Enforcer", T::Heavy, kBig},
    {28, "Boss3", T::Boss, kBoss},
}};

constexpr float kFxHeight = 0.55f;    // effect point, share of the height
constexpr float kBarGap = 0.3f;       // health bar above the head
constexpr Vec2 kBarSize{1.0f, 0.16f};
constexpr float kStripeInset = 0.04f;  // the stripe inside the bar's frame
constexpr Vec2 kFlameSize{1.0f, 1.4f};

// Sorting orders inside the enemy's group.
constexpr int kBodyOrder = 0;
constexpr int kHeadOrder = 1;
constexpr int kFlameOrder = 10;
constexpr int kBarOrder = 20;

// The scratch is not parented, so it draws on the battle's front layer, above every lane.
constexpr const char* kClawsLayer = "Front";
constexpr int kClawsOrder = 900;
constexpr Vec2 kClawsSize{0.9f, 0.9f};

const platform::ParticleEmission kFireSparks{8, 0.5f, 1.2f, 0.12f, {1, 0.55f, 0.1f, 1}};
constexpr float kFireCycle = 0.4f;

// ---- builders --------------------------------------------------------------------------------

std::string Art(const std::string& type, const char* part) { return "Enemies/" + type + "/" + part; }

GameObject* Part(Engine& e, const char* name, GameObject* parent, Vec3 at) {
    GameObject* go = e.CreateObject(name, parent);
    go->transform.localPosition = at;
    return go;
}

void Picture(GameObject* go, const std::string& sprite, Vec2 size, int order) {
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite(sprite);
    r->drawSize = size;
    r->sortingOrder = order;
}

Template ClawsTemplate() {
    return {"Claws", [](Engine& e) {
                GameObject* go = e.CreateObject("Claws");
                Picture(go, "Enemies/Fx/Claws", kClawsSize, kClawsOrder);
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
                sparks->sortingOrder = kFlameOrder + 1;
                return go;
            }};
}

// The shared head throw, wearing this type's own head at the figure's size.
Template HeadOf(const EnemyRow& row) {
    Template base = HeadTemplate();
    std::string sprite = Art(row.type, "Head");
    float head = row.figure.size.y * row.figure.head;
    return {std::string(row.type) + "_Head", [base, sprite, head](Engine& e) {
                GameObject* go = base.build(e);
                if (auto* r = go->GetComponent<platform::SpriteRenderer>()) {
                    r->sprite = platform::Resources::LoadSprite(sprite);
                    r->drawSize = Vec2{head, head};
                }
                return go;
            }};
}

// Frame, and a stripe whose left end is its pivot, so a scale of n keeps n of the bar from the left.
void HealthBar(Engine& e, GameObject* enemy, float height) {
    GameObject* bar = Part(e, "EnHp", enemy, {0, height + kBarGap, 0});
    Picture(Part(e, "Back", bar, {}), "Enemies/Fx/HpBack", kBarSize, kBarOrder);
    Vec2 fill{kBarSize.x - 2 * kStripeInset, kBarSize.y - 2 * kStripeInset};
    GameObject* stripe = Part(e, "Stripe", bar, {-fill.x / 2, 0, 0});
    Picture(Part(e, "Fill", stripe, {fill.x / 2, 0, 0}), "Enemies/Fx/HpStripe", fill, kBarOrder + 1);
    bar->AddComponent<EnHp>()->stripe = stripe;
}

Vec3 HeadCentre(const Figure& f) { return {f.headAt.x * f.size.x, f.headAt.y * f.size.y, 0}; }

void Draw(Engine& e, GameObject* enemy, const EnemyRow& row) {
    const Figure& f = row.figure;
    float body = f.size.y * f.body;
    float head = f.size.y * f.head;
    Picture(Part(e, "Body", enemy, {0, body / 2, 0}), Art(row.type, "Body"), {f.size.x, body},
            kBodyOrder);
    Picture(Part(e, "Head", enemy, HeadCentre(f)), Art(row.type, "Head"), {head, head}, kHeadOrder);
}

void Wire(Engine& e, GameObject* enemy, EnemyBase& base, const EnemyRow& row) {
    const Figure& f = row.figure;
    base.id = row.id;
    base.type = row.type;
    base.fx_point = Part(e, "FxPoint", enemy, {0, f.size.y * kFxHeight, 0});
    base.front_point = Part(e, "FrontPoint", enemy, {-f.size.x / 2, 0, 0});
    base.head_point = Part(e, "HeadPoint", enemy, HeadCentre(f));
    base.clawsTemplate = ClawsTemplate();
    base.flameTemplate = FlameTemplate();
    base.headTemplate = HeadOf(row);
    base.boneTemplate1 = BoneTemplate(1);
    base.boneTemplate2 = BoneTemplate(2);
}

Template Enemy(const EnemyRow& row) {
    auto clips = EnemyClips(row.type, row.tempo);
    return {row.type, [row, clips](Engine& e) {
                GameObject* go = e.CreateObject(row.type);
                go->tag = "Enemy";
                go->AddComponent<platform::SortingGroup>();
                auto* area = go->AddComponent<platform::BoxArea>();
                const Vec2 size = row.figure.size;
                area->size = size;
                area->offset = {0, size.y / 2};
                go->AddComponent<platform::Animator>()->controller = clips;
                Draw(e, go, row);
                HealthBar(e, go, size.y);
                Wire(e, go, *go->AddComponent<EnemyBase>(), row);
                return go;
            }};
}

}  // namespace

std::vector<Template> EnemyTemplates() {
    std::vector<Template> list;
    list.reserve(kEnemies.size());
    for (const EnemyRow& row : kEnemies) list.push_back(Enemy(row));
    return list;
}

}  // namespace content
