/*
 * Turns one row of tuning data per enemy into a template that builds the finished object. Enemy
 * prepares the row's clips first and keeps them with a copy of the row. When the template runs, it
 * makes the object, the figure and the health bar, lets AddKind attach the behaviour with its
 * props and sounds, and passes the result to Wire. Some kind builders look up parts by name, so
 * the figure and the bar have to exist before them. EnemyTemplates lines the rows up by location
 * and closes each location with its boss.
 */
#include "content/EnemyTemplates.h"

#include <array>
#include <string>

#include "battle/LevelData.h"
#include "content/BossTemplates.h"
#include "content/EnemyClips.h"
#include "content/EnemyParts.h"
#include "content/ProjectileTemplates.h"
#include "enemies/Bottle.h"
#include "enemies/EnemyBaby.h"
#include "enemies/EnemyBomb.h"
#include "enemies/EnemyDoctor.h"
#include "enemies/EnemyDog.h"
#include "enemies/EnemyDualAttack.h"
#include "enemies/EnemyGas.h"
#include "enemies/EnemyLauncher.h"
#include "enemies/EnemySister.h"
#include "enemies/EnemyWorm.h"
#include "enemies/Enemy_1.h"
#include "platform/ParticleEffect.h"

using platform::Engine;
using platform::GameObject;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

using namespace enemy_parts;

// ---- tuning ----------------------------------------------------------------------------------

enum class Kind { Plain, Gas, Launcher, Bomb, Doctor, DualAttack, Sister, Worm, Dog, Baby, Boss };

// One template: its enemyStats key, its clip prefix and art folder, its tempo, figure and kind.
struct EnemyRow {
    // Matches the entry's place in EnemyTemplates for the first three locations but not for the
    // last: Guard has key 22 and stands at entry 21, so the two cannot be swapped.
    int id;
    // Copying a row copies just this pointer, so it has to point at text that outlives the
    // templates, as the literals below do.
    const char* type;
    EnemyTempo tempo;
    Figure figure;
    Kind kind;
};

using T = EnemyTempo;
using K = Kind;

// Locations: the street, the docks, the sewers, the plant. Keys rise with each location's
// difficulty; 20 and 29 belong to the baby and the dog, which other enemies bring. See
// docs/CONTENT.md, "Enemies", for why each kind stands where it does.
constexpr std::array<EnemyRow, 24> kKinds{{
    {0, "Thug", T::Steady, kRegular, K::Plain},       {1, "Punk", T::Quick, kSlim, K::Plain},
    {2, "Knife", T::Quick, kSlim, K::Plain},          {3, "Chain", T::Steady, kRegular, K::Plain},
    {4, "Bottle", T::Steady, kRegular, K::Launcher},  {5, "Brute", T::Heavy, kBig, K::Plain},
    {7, "Sailor", T::Steady, kRegular, K::Plain},     {8, "Hook", T::Quick, kSlim, K::Plain},
    {9, "Docker", T::Heavy, kBig, K::Plain},          {10, "Gas", T::Steady, kRegular, K::Gas},
    {11, "Bomber", T::Steady, kRegular, K::Bomb},     {12, "Diver", T::Heavy, kBig, K::DualAttack},
    {14, "Tramp", T::Steady, kRegular, K::Plain},     {15, "Plumber", T::Quick, kSlim, K::Plain},
    {16, "Doctor", T::Steady, kRegular, K::Doctor},   {17, "Digger", T::Heavy, kBig, K::Plain},
    {18, "Sister", T::Steady, kSlim, K::Sister},      {19, "Worm", T::Heavy, kLow, K::Worm},
    {22, "Guard", T::Steady, kRegular, K::Plain},     {23, "Sprayer", T::Quick, kRegular, K::Gas},
    {24, "Worker", T::Steady, kRegular, K::Launcher}, {25, "Welder", T::Quick, kSlim, K::Plain},
    {26, "Foreman", T::Heavy, kBig, K::Bomb},         {27, "Enforcer", T::Heavy, kBig, K::Plain},
}};

// Kept out of kKinds, because the index arithmetic in EnemyTemplates relies on that table holding
// nothing but the regular kinds of each location.
constexpr EnemyRow kBabyRow{20, "Baby", T::Quick, kBaby, K::Baby};
constexpr EnemyRow kDogRow{29, "Dog", T::Quick, kLow, K::Dog};

// The dog is called 8 units beyond the boss, who stands about at the camera: it must wake there.
constexpr float kDogWakes = 12;

// Sound slots of the kinds' own voices (the spare slots of the clip list).
constexpr int kGasHiss = 15;
constexpr int kDogBark = 25;
constexpr int kDogBite = 26;
constexpr int kWormSlam = 29;
constexpr int kBabyCry = 30;
constexpr int kBabyNip = 31;
constexpr int kSisterShriek = 32;
constexpr int kDiverClang = 35;

// The front fist, as a share of the figure from its middle and from the ground.
constexpr Vec2 kFist{-0.4f, 0.47f};
// Picture sizes in units, unlike kFist and kBabyPoint, which are shares of the figure and go
// through Build::At.
constexpr Vec2 kBottleInHand{0.16f, 0.36f};
constexpr Vec2 kBombInHand{0.3f, 0.33f};
constexpr Vec2 kSyringeInHand{0.45f, 0.12f};
constexpr Vec2 kBabyInArms{0.5f, 0.38f};
constexpr Vec2 kBabyPoint{-0.6f, 0.35f};  // in front of her, a little above her lane
// In units, not shares: Worm passes it to Part unscaled. On the 1.1 high kLow figure it lies about
// two thirds of the way up, on the side away from the head.
constexpr Vec3 kZzzAt{0.3f, 0.75f, 0};
constexpr Vec2 kZzzSize{0.5f, 0.45f};
constexpr const char* kThrownLayer = "Front";
// A thrown head is an object of its own, outside the enemy's sorting group, so the small orders
// used inside the group do not place it.
constexpr int kThrownOrder = 800;

const platform::ParticleEmission kGasCloud{14, 0.9f, 1.1f, 0.35f, {0.62f, 0.8f, 0.25f, 0.8f}};
constexpr float kGasPuff = 0.3f;

// ---- kinds -----------------------------------------------------------------------------------

// What a kind's builder works on.
struct Build {
    Engine& e;
    GameObject* go;
    GameObject* figure;
    // Refers to the copy of the row held by the running template. Whatever a builder leaves behind
    // for later must copy what it needs, as ThrownHead does.
    const EnemyRow& row;
    // Scales a share to the figure's size, so one constant fits all builds: kFist gives (-0.44,
    // 1.034) on kRegular and (-0.56, 1.128) on kBig.
    Vec3 At(Vec2 share) const {
        return {share.x * row.figure.size.x, share.y * row.figure.size.y, 0};
    }
};

// Hangs the prop under the figure, not the enemy object, so it goes along when a clip leans or
// lunges the figure.
GameObject* Held(const Build& b, const char* sprite, Vec2 size) {
    GameObject* held = Part(b.e, "Held", b.figure, b.At(kFist));
    Picture(held, sprite, size, kPropOrder);
    return held;
}

EnemyBase* Gas(const Build& b) {
    auto* gas = b.go->AddComponent<EnemyGas>();
    GameObject* cloud = Part(b.e, "Gas", b.figure, b.At(kFist) + Vec3{-0.2f, 0, 0});
    gas->ps = cloud->AddComponent<platform::ParticleEffect>();
    // The cloud must not start by itself when the enemy appears; the component gets the effect
    // through ps.
    gas->ps->playOnEnable = false;
    gas->ps->duration = kGasPuff;
    gas->ps->emission = kGasCloud;
    gas->ps->sortingOrder = kFlameOrder;
    gas->AttackSound = kGasHiss;
    return gas;
}

// Serves the kinds that differ only in component, missile and prop. Thrower has to derive from
// EnemyBase and offer launchPoint and throwTemplate; the prop in the fist doubles as the launch
// point.
template <class Thrower>
EnemyBase* Throwing(const Build& b, Template thrown, const char* sprite, Vec2 inHand) {
    auto* thrower = b.go->AddComponent<Thrower>();
    thrower->launchPoint = Held(b, sprite, inHand);
    thrower->throwTemplate = std::move(thrown);
    return thrower;
}

// The head, spinning through the air like a bottle.
Template ThrownHead(const EnemyRow& row) {
    std::string sprite = Art(row.type, "Head");
    // The same size as the head on the figure: 2.4 * 0.28 = 0.672 units for the Diver. Sprite and
    // size are captured by value because the template is run long after this call has returned.
    float size = row.figure.size.y * row.figure.head;
    return {std::string(row.type) + "_ThrownHead", [sprite, size](Engine& e) {
                GameObject* go = e.CreateObject("ThrownHead");
                GameObject* img = Part(e, "Img", go, {});
                Picture(img, sprite, {size, size}, kThrownOrder)->sortingLayerName = kThrownLayer;
                go->AddComponent<Bottle>()->img = img;
                return go;
            }};
}

EnemyBase* DualAttack(const Build& b) {
    auto* dual = b.go->AddComponent<EnemyDualAttack>();
    // Relies on DrawFigure having made a child with exactly this name. The head is both the part
    // handed to the component and the point the throw starts from.
    dual->head = b.figure->transform.Find("Head")->gameObject;
    dual->launchPoint = dual->head;
    dual->throwTemplate = ThrownHead(b.row);
    dual->AttackSound = kDiverClang;
    return dual;
}

EnemyBase* Sister(const Build& b) {
    auto* sister = b.go->AddComponent<EnemySister>();
    sister->babyObj = Part(b.e, "Baby", b.figure, b.At(kFist) + Vec3{0.1f, -0.1f, 0});
    Picture(sister->babyObj, Art(b.row.type, "Baby"), kBabyInArms, kPropOrder);
    // Hangs on the enemy object, not the figure, so the spot stays put in front of her while a
    // clip tilts the figure. For her kSlim figure it is (-0.6, 0.735).
    sister->baby_point = Part(b.e, "BabyPoint", b.go, b.At(kBabyPoint));
    // Preparing the baby's template inside the sister's is no endless chain, since the baby's own
    // builder prepares no further template.
    sister->babyTemplate = BabyTemplate();
    sister->ActivationSound = kSisterShriek;
    return sister;
}

EnemyBase* Worm(const Build& b) {
    auto* worm = b.go->AddComponent<EnemyWorm>();
    // The bar is a child of the enemy object and is found by name, which is why Enemy calls
    // HealthBar before AddKind.
    worm->hpObj = b.go->transform.Find("EnHp")->gameObject;
    Picture(Part(b.e, "Zzz", b.go, kZzzAt), "Enemies/Fx/Zzz", kZzzSize, kPropOrder);
    worm->AttackSound = kWormSlam;
    return worm;
}

EnemyBase* Dog(const Build& b) {
    auto* dog = b.go->AddComponent<EnemyDog>();
    // The dog starts 8 units beyond the boss, so 12 leaves 4 units of slack for where the boss
    // happens to stand.
    dog->attackDistance = kDogWakes;
    dog->ActivationSound = kDogBark;
    dog->AttackSound = kDogBite;
    return dog;
}

EnemyBase* Baby(const Build& b) {
    auto* baby = b.go->AddComponent<EnemyBaby>();
    baby->ActivationSound = kBabyCry;
    baby->AttackSound = kBabyNip;
    return baby;
}

// The switch has no default label, so a compiler can warn about a kind added to the enum but not
// handled here. Plain and Boss leave the switch and get Enemy_1.
EnemyBase* AddKind(const Build& b) {
    switch (b.row.kind) {
        case K::Gas:
            return Gas(b);
        case K::Launcher:
            return Throwing<EnemyLauncher>(b, BottleTemplate(), "Projectiles/Bottle",
                                           kBottleInHand);
        case K::Bomb:
            return Throwing<EnemyBomb>(b, BombTemplate(), "Projectiles/Bomb", kBombInHand);
        case K::Doctor:
            return Throwing<EnemyDoctor>(b, SyringeTemplate(), "Projectiles/Syringe",
                                         kSyringeInHand);
        case K::DualAttack:
            return DualAttack(b);
        case K::Sister:
            return Sister(b);
        case K::Worm:
            return Worm(b);
        case K::Dog:
            return Dog(b);
        case K::Baby:
            return Baby(b);
        case K::Plain:
        case K::Boss:
            break;
    }
    return b.go->AddComponent<Enemy_1>();
}

Clips ClipsOf(const EnemyRow& row) {
    // Marks the kinds drawn on the kLow and kBaby figures, whose head sits in front of the body
    // instead of on top.
    bool beast = row.kind == K::Worm || row.kind == K::Dog || row.kind == K::Baby;
    EnemyPose pose{row.type, row.tempo, HeadCentre(row.figure), beast};
    switch (row.kind) {
        case K::DualAttack:
            return DualAttackClips(pose);
        case K::Sister:
            return SisterClips(pose);
        case K::Worm:
            return WormClips(pose);
        case K::Dog:
            return DogClips(pose);
        // The baby also lands here, sharing the common clips with its beast flag set. A new kind
        // gets these clips too unless it has a case above.
        default:
            return EnemyClips(pose);
    }
}

Template Enemy(const EnemyRow& row) {
    // Made once per template, not once per enemy: the objects it builds are all handed the same
    // clips.
    Clips clips = ClipsOf(row);
    return {row.type, [row, clips](Engine& e) {
                GameObject* go = EnemyObject(e, row.type, row.figure.size, clips);
                GameObject* figure = DrawFigure(e, go, row.type, row.figure);
                HealthBar(e, go, row.figure.size.y);
                // Comes after the figure and the bar, which DualAttack and Worm search for, and
                // before Wire, which needs the component made here.
                EnemyBase* enemy = AddKind({e, go, figure, row});
                Wire(e, go, *enemy, row.id, row.type, row.figure);
                return go;
            }};
}

}  // namespace

std::vector<Template> EnemyTemplates() {
    std::vector<Template> list;
    list.reserve(battle::enemyTemplateCount);
    const Template bosses[] = {Boss0Template(), Boss1Template(), Boss2Template(), Boss3Template()};
    for (int location = 0; location < battle::locationCount; ++location) {
        // Rows are picked by position, so their order in kKinds decides the location. With six
        // kinds, location 2 and kind 3 read row 15, the Digger, who becomes entry 17 because two
        // bosses already stand before him.
        for (int kind = 0; kind < battle::regularKindCount; ++kind)
            list.push_back(Enemy(kKinds[location * battle::regularKindCount + kind]));
        list.push_back(bosses[location]);
    }
    return list;
}

Template BabyTemplate() {
    return Enemy(kBabyRow);
}

Template DogTemplate() {
    return Enemy(kDogRow);
}

}  // namespace content
