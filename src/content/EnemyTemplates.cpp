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

// One template entry: its enemyStats key, its clip prefix, its tempo and its figure (feet at the
// origin, facing left).
struct EnemyRow {
    int id;
    const char* type;
    EnemyTempo tempo;
    Vec2 size;  // width, height in world units
};

using T = EnemyTempo;
constexpr Vec2 kSlim{1.0f, 2.1f};
constexpr Vec2 kRegular{1.1f, 2.2f};
constexpr Vec2 kBig{1.4f, 2.4f};
constexpr Vec2 kLow{1.4f, 1.1f};
constexpr Vec2 kBossSize{2.0f, 3.2f};

// Keys run with the location's difficulty; 20 (no money) and 29 are left to spawned enemies.
constexpr std::array<EnemyRow, 28> kEnemies{{
    {0, "Thug", T::Steady, kRegular},     {1, "Punk", T::Quick, kSlim},
    {2, "Knife", T::Quick, kSlim},        {3, "Chain", T::Steady, kRegular},
    {4, "Bottle", T::Steady, kRegular},   {5, "Brute", T::Heavy, kBig},
    {6, "Boss0", T::Boss, kBossSize},
    {7, "Sailor", T::Steady, kRegular},   {8, "Hook", T::Quick, kSlim},
    {9, "Docker", T::Heavy, kBig},        {10, "Gas", T::Steady, kRegular},
    {11, "Bomber", T::Steady, kRegular},  {12, "Diver", T::Heavy, kBig},
    {13, "Boss1", T::Boss, kBossSize},
    {14, "Orderly", T::Steady, kRegular}, {15, "Nurse", T::Quick, kSlim},
    {16, "Doctor", T::Steady, kRegular},  {17, "Patient", T::Heavy, kBig},
    {18, "Sister", T::Steady, kSlim},     {19, "Worm", T::Heavy, kLow},
    {21, "Boss2", T::Boss, kBossSize},
    {22, "Guard", T::Steady, kRegular},   {23, "Dog", T::Quick, kLow},
    {24, "Soldier", T::Steady, kRegular}, {25, "Commando", T::Quick, kSlim},
    {26, "Sergeant", T::Heavy, kBig},     {27, "Major", T::Heavy, kBig},
    {28, "Boss3", T::Boss, kBossSize},
}};

constexpr float kHeadShare = 0.28f;   // of the figure's height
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

// The scratch is not parented, so it draws on the front lane, above every enemy.
constexpr const char* kClawsLayer = "Layer_7";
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

// The effect engineer's debris throw, wearing this type's head.
Template HeadOf(const std::string& type) {
    Template base = HeadTemplate();
    std::string sprite = Art(type, "Head");
    return {type + "_Head", [base, sprite](Engine& e) {
                GameObject* go = base.build(e);
                if (auto* r = go->GetComponent<platform::SpriteRenderer>())
                    r->sprite = platform::Resources::LoadSprite(sprite);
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

void Figure(Engine& e, GameObject* enemy, const EnemyRow& row) {
    float head = row.size.y * kHeadShare;
    float body = row.size.y - head;
    Picture(Part(e, "Body", enemy, {0, body / 2, 0}), Art(row.type, "Body"), {row.size.x, body},
            kBodyOrder);
    Picture(Part(e, "Head", enemy, {0, body + head / 2, 0}), Art(row.type, "Head"), {head, head},
            kHeadOrder);
}

void Wire(Engine& e, GameObject* enemy, EnemyBase& base, const EnemyRow& row) {
    float head = row.size.y * kHeadShare;
    base.id = row.id;
    base.type = row.type;
    base.fx_point = Part(e, "FxPoint", enemy, {0, row.size.y * kFxHeight, 0});
    base.front_point = Part(e, "FrontPoint", enemy, {-row.size.x / 2, 0, 0});
    base.head_point = Part(e, "HeadPoint", enemy, {0, row.size.y - head / 2, 0});
    base.clawsTemplate = ClawsTemplate();
    base.flameTemplate = FlameTemplate();
    base.headTemplate = HeadOf(row.type);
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
                area->size = row.size;
                area->offset = {0, row.size.y / 2};
                go->AddComponent<platform::Animator>()->controller = clips;
                Figure(e, go, row);
                HealthBar(e, go, row.size.y);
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
