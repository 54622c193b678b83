/*
 * Describes the battle's particle bursts, money notes, flying numbers and debris as templates: a
 * name plus a function that builds the object on demand. Tuning tables at the top feed a few
 * shared builders, and the small public functions pair a table row with its art or colour. Thrown
 * objects go through Thrown, which attaches and tunes the motion, before a picture or text is
 * added. BattlePool lists only the three particle effects and the money; numbers and debris are
 * offered as templates alone.
 */
#include "content/EffectTemplates.h"

#include <string>

#include "effects/CalmBurst.h"
#include "effects/GravityObject.h"
#include "effects/IParticleEffect.h"
#include "effects/Money.h"
#include "effects/NumPop.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Template;

namespace content {
namespace {

// ---- tuning ----------------------------------------------------------------------------------

struct FxLook {
    // A plain pointer that templates copy, so it must point to text that lives for the whole
    // program, as the literals below do.
    const char* name;
    const char* sprite;
    // Longer than `duration` in all three effects, for example 1.0 against 0.3 for die_fx, so the
    // object is not taken back while it is still emitting.
    float timer;  // seconds until the effect goes back to the pool
    // The rows leave its sprite unset; Effect loads that from `sprite` when the object is built.
    platform::ParticleEmission emission;
    float duration;
};

// The pictures carry the colours, so the particles are tinted white.
const FxLook kDieFx{"die_fx", "FX/Die", 1.0f, {16, 0.6f, 2.5f, 0.5f, Color::White()}, 0.3f};
const FxLook kHitFx{"hit_fx", "FX/Hit", 0.5f, {6, 0.3f, 3.0f, 0.45f, Color::White()}, 0.1f};
const FxLook kBottleFx{
    "bottle_fx", "FX/Bottle", 1.0f, {14, 0.7f, 3.0f, 0.25f, Color::White()}, 0.3f};

constexpr int kDieFxStock = 10;
constexpr int kHitFxStock = 20;
constexpr int kMoneyStock = 30;  // three notes a kill, a few kills at a time
constexpr int kBottleFxStock = 6;

constexpr Color kNumberOutline{0.12f, 0.08f, 0.06f, 1};
// A critical hit is told by more than its colour and size: the mark after its number.
constexpr const char* kCritMark = "!";

constexpr const char* kMoneySprites = "Money/money_";
constexpr int kMoneyLooks = 4;

struct ThrowLook {
    const char* name;
    float deltaY;
    float timer;
    bool isZeroRotation;
};

// Numbers get a timer of 2 or 2.5 against 20 for debris, so they clear away long before the bones
// do.
const ThrowLook kDamageNumber{"NumDamag", 0.3f, 2.0f, true};
const ThrowLook kCritNumber{"NumCrit", 0.3f, 2.5f, true};
const ThrowLook kHead{"Head", 0.3f, 20.0f, false};
const ThrowLook kBone1{"Bone_1", 0.3f, 20.0f, false};
const ThrowLook kBone2{"Bone_2", 0.3f, 20.0f, false};
const ThrowLook kBox{"Box", 0.3f, 20.0f, true};
const ThrowLook kSafe{"Safe", 0.3f, 20.0f, true};

// ---- builders --------------------------------------------------------------------------------

Template Effect(const FxLook& look) {
    // Captures a copy of the row, not the reference, because the function runs after this call has
    // returned. The same holds for Debris and Number.
    return {look.name, [look](Engine& e) {
                GameObject* go = e.CreateObject(look.name);
                go->AddComponent<platform::SortingGroup>();
                auto* fx = go->AddComponent<platform::ParticleEffect>();
                fx->emission = look.emission;
                // Must follow the line above, which overwrites the whole emission, sprite
                // included.
                fx->emission.sprite = platform::Resources::LoadSprite(look.sprite);
                fx->duration = look.duration;
                go->AddComponent<IParticleEffect>()->timer = look.timer;
                go->AddComponent<CalmBurst>();
                return go;
            }};
}

// Values ending in Min and Max are the two ends of a range, such as burstMinY 0.2 and burstMaxY
// 2.8; keep the lower one in Min.
void TuneMoney(Money& m) {
    m.timer = 10;
    m.ampletudaX = 2.2f;
    m.speedX = 0.06f;
    m.speedY = 0.02f;
    m.spritePath = kMoneySprites;
    m.lookCount = kMoneyLooks;
    m.groundLift = 0.2f;
    m.swingMin = 0.01f;
    m.swingMax = 0.03f;
    m.fallPerSwing = 1.5f;
    m.burstX = 2.0f;
    m.burstMinY = 0.2f;
    m.burstMaxY = 2.8f;
    m.burstZ = 5.0f;
    m.burstTime = 0.5f;
}

// Only three values come from the row; the rest are common to every thrown object, so a change
// here alters heads, bones, boxes, safes and numbers alike.
void TuneThrow(GravityObject& g, const ThrowLook& look) {
    g.deltaY = look.deltaY;
    g.timer = look.timer;
    g.isZeroRotation = look.isZeroRotation;
    g.gravX = 0.01f;
    g.gravY = 0.01f;
    g.jumpStart = 0.1f;
    g.jumpDamping = 1.8f;
    g.spinDamping = 1.5f;
    g.restJump = 0.01f;
    g.spinMin = 10;
    g.spinMax = 15;
    g.speedXMin = 0.10f;
    g.speedXMax = 0.30f;
    g.speedYMin = 0.10f;
    g.speedYMax = 0.25f;
    g.orderMin = 20;
    g.orderMax = 90;
    g.uprightTime = 0.2f;
}

// Returns the object with no visible part; the caller adds a sprite or a text. Anything the caller
// wants different from the common tuning has to be set after this returns.
GameObject* Thrown(Engine& e, const ThrowLook& look) {
    GameObject* go = e.CreateObject(look.name);
    go->AddComponent<platform::SortingGroup>();
    TuneThrow(*go->AddComponent<GravityObject>(), look);
    return go;
}

Template Debris(const ThrowLook& look, std::string sprite) {
    return {look.name, [look, sprite](Engine& e) {
                GameObject* go = Thrown(e, look);
                go->AddComponent<platform::SpriteRenderer>()->sprite =
                    platform::Resources::LoadSprite(sprite);
                return go;
            }};
}

// Numbers sort above the debris and notes of their lane (20-89), so a bone never crosses one.
constexpr int kNumberOrderMin = 100;
// Keep this range above the orderMax of 90 set in TuneThrow, or debris could cover a number again.
constexpr int kNumberOrderMax = 110;

// `mark` is kept as a bare pointer inside the template, so pass only text with static lifetime, as
// kCritMark is.
Template Number(const ThrowLook& look, float height, Color color, const char* mark = "") {
    return {look.name, [look, height, color, mark](Engine& e) {
                GameObject* go = Thrown(e, look);
                auto* fall = go->GetComponent<GravityObject>();
                // Replaces the 20 to 90 that Thrown has just written; set any earlier, these two
                // values would be lost.
                fall->orderMin = kNumberOrderMin;
                fall->orderMax = kNumberOrderMax;
                auto* txt = go->AddComponent<platform::TextRenderer>();
                txt->height = height;
                txt->color = color;
                txt->outline = kNumberOutline;
                auto* pop = go->AddComponent<NumPop>();
                // The pop is handed the renderer made above, so the text component has to exist
                // first.
                pop->txt = txt;
                pop->mark = mark;
                return go;
            }};
}

}  // namespace

Template DieFxTemplate() {
    return Effect(kDieFx);
}
Template HitFxTemplate() {
    return Effect(kHitFx);
}
Template BottleFxTemplate() {
    return Effect(kBottleFx);
}

Template MoneyTemplate() {
    return {"Money", [](Engine& e) {
                GameObject* go = e.CreateObject("Money");
                go->AddComponent<platform::SpriteRenderer>();
                TuneMoney(*go->AddComponent<Money>());
                return go;
            }};
}

Template DamageNumberTemplate() {
    return Number(kDamageNumber, 0.45f, Color::White());
}
Template CritNumberTemplate() {
    return Number(kCritNumber, 0.6f, {1, 0.25f, 0.2f, 1}, kCritMark);
}
Template HeadTemplate() {
    return Debris(kHead, "Battle/Debris/Head");
}

// Only 2 selects the second bone; any other value, 0 included, falls back to the first.
Template BoneTemplate(int which) {
    return which == 2 ? Debris(kBone2, "Battle/Debris/Bone_2")
                      : Debris(kBone1, "Battle/Debris/Bone_1");
}

Template BoxTemplate() {
    return Debris(kBox, "Battle/Debris/Box");
}
Template SafeTemplate() {
    return Debris(kSafe, "Battle/Debris/Safe");
}

// Builds a new list on each call, with 10 + 20 + 30 + 6 = 66 objects as the combined starting
// stock. Money is filed under the key `green`, so look for it by that name.
std::vector<PoolObjects> BattlePool() {
    return {
        {PooledObjectType::die_fx, DieFxTemplate(), kDieFxStock},
        {PooledObjectType::hit_fx, HitFxTemplate(), kHitFxStock},
        {PooledObjectType::green, MoneyTemplate(), kMoneyStock},
        {PooledObjectType::bottle_fx, BottleFxTemplate(), kBottleFxStock},
    };
}

ObjectPooler* MakeObjectPooler(Engine& e) {
    auto* pooler = e.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    // Assigned after the component is attached, so the pool's entries are not there yet while
    // AddComponent runs.
    pooler->Pool = BattlePool();
    return pooler;
}

}  // namespace content
