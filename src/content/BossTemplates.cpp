/*
 * Packs each boss and the bat as a template: a name and a function that builds the object in the
 * engine it is given. The standing bosses start from EnemyObject with their clips, get a figure
 * from DrawFigure, and then receive props, the boss component and the templates of what they throw
 * or call. The boss on the bike is assembled from parts, with separate animators on the bike and
 * the weapon. Names given to animated parts must match the paths in the boss clips, because the
 * tracks find their targets by name.
 */
#include "content/BossTemplates.h"

#include "bosses/B0_Moto.h"
#include "bosses/B0_Weapon.h"
#include "bosses/Boos_0.h"
#include "bosses/Boss_1.h"
#include "bosses/Boss_2.h"
#include "bosses/Boss_3.h"
#include "content/BossClips.h"
#include "content/EnemyParts.h"
#include "content/EnemyTemplates.h"
#include "content/ProjectileTemplates.h"
#include "enemies/Bat.h"

using platform::Engine;
using platform::GameObject;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

using namespace enemy_parts;

// ---- tuning ----------------------------------------------------------------------------------

// Keys 6, 13, 21 and 28 hold the boss-sized rows.
constexpr int kBoss0Key = 6, kBoss1Key = 13, kBoss2Key = 21, kBoss3Key = 28;

// The street's boss: a bottle in the front fist, one held up behind his head.
constexpr Vec3 kBottle1At{-0.8f, 1.52f, 0};
constexpr Vec3 kBottle2At{0.66f, 2.38f, 0};
constexpr Vec2 kBottleSize{0.26f, 0.6f};

// The docks' boss on his bike, feet on the ground at the wheels. Only the points come from this
// figure; the bike and the rider are drawn by parts.
constexpr Figure kRider{{3.4f, 3.4f}, 0.72f, 0.28f, {0, 0.86f}};
constexpr platform::Vec3 kBikeScale{1.3f, 1.3f, 1};  // the parts below are drawn at 1
constexpr Vec2 kBikeSize{2.7f, 1.1f};
constexpr Vec3 kBikeAt{0, 0.75f, 0};
constexpr float kWheel = 0.8f;
constexpr Vec3 kWheelFAt{-0.9f, 0.4f, 0}, kWheelBAt{0.9f, 0.4f, 0};
constexpr Vec2 kRiderSize{1.1f, 1.3f};
// Also the first and last key of the Rider track in MotoClips, which takes over this position once
// it plays.
constexpr Vec3 kRiderAt{0.2f, 1.55f, 0};
constexpr float kRiderHead = 0.8f;
// Measured from the rider, not from the bike: the head lands at (0.15, 2.5) in the bike's space,
// and after the scale of 1.3 at (0.195, 3.25) in the boss's.
constexpr Vec3 kRiderHeadAt{-0.05f, 0.95f, 0};
constexpr Vec3 kGripAt{-0.45f, 0.1f, 0};  // the weapon turns about the fist
constexpr Vec2 kWeaponSize{0.4f, 1.4f};
constexpr Vec3 kWeaponAt{0, 0.6f, 0};

// The sewers' boss's cape, behind him.
constexpr Vec3 kCapeAt{0.15f, 1.45f, 0};
constexpr Vec2 kCapeSize{2.6f, 2.6f};

// The plant's boss's fingers and whistle at his mouth.
constexpr Vec3 kWhistleAt{-0.45f, 2.55f, 0};
constexpr Vec2 kWhistleSize{0.4f, 0.22f};

// Bats fly over every lane.
constexpr const char* kBatLayer = "Front";
// The wings use this order and the body one more, so the body covers the place where they join.
constexpr int kBatOrder = 850;
constexpr Vec2 kBatBody{0.3f, 0.3f};
constexpr Vec2 kBatWing{0.42f, 0.3f};
constexpr Vec3 kWingLAt{-0.2f, 0.05f, 0}, kWingRAt{0.2f, 0.05f, 0};

// ---- builders --------------------------------------------------------------------------------

EnemyPose PoseOf(const char* type) {
    // The head's rest point comes from the same kBoss figure that DrawFigure is given, so the head
    // tracks start from where the head is drawn. The type becomes the prefix of the clip names, as
    // in Boss0_Idle.
    return {type, EnemyTempo::Boss, HeadCentre(kBoss), false};
}

template <class Boss>
Boss* Standing(Engine& e, GameObject* go, const char* type, int key) {
    // The component has to exist before Wire, which takes it by reference. The kBoss figure is
    // fixed here, so a boss of another build calls Wire itself, as Boss1Template does with kRider.
    auto* boss = go->AddComponent<Boss>();
    Wire(e, go, *boss, key, type, kBoss);
    return boss;
}

// Returns the object rather than its picture so that callers can build on it: the rider becomes
// the parent of his head and weapon, and the bottles become the boss's throwing points. The
// position is in the parent's space.
GameObject* Prop(Engine& e, const char* name, GameObject* figure, const std::string& sprite,
                 Vec3 at, Vec2 size, int order = kPropOrder) {
    GameObject* go = Part(e, name, figure, at);
    Picture(go, sprite, size, order);
    return go;
}

GameObject* Moto(Engine& e, GameObject* boss) {
    GameObject* moto = Part(e, "Moto", boss, {});
    // Set on the parent, this enlarges the sizes and the offsets of all that hangs below it,
    // including the weapon added later.
    moto->transform.localScale = kBikeScale;
    moto->AddComponent<platform::Animator>()->controller = MotoClips();
    Prop(e, "WheelB", moto, "Enemies/Boss1/Wheel", kWheelBAt, {kWheel, kWheel}, kBodyOrder);
    Prop(e, "Bike", moto, "Enemies/Boss1/Bike", kBikeAt, kBikeSize, kBodyOrder + 1);
    Prop(e, "WheelF", moto, "Enemies/Boss1/Wheel", kWheelFAt, {kWheel, kWheel}, kBodyOrder + 2);
    GameObject* rider =
        Prop(e, "Rider", moto, "Enemies/Boss1/Body", kRiderAt, kRiderSize, kBehindOrder);
    Prop(e, "Head", rider, "Enemies/Boss1/Head", kRiderHeadAt, {kRiderHead, kRiderHead},
         kHeadOrder);
    return moto;
}

GameObject* Weapon(Engine& e, GameObject* moto) {
    // The result of Find is used unchecked, so Moto must have made a part named Rider first. As
    // the rider's child, the weapon follows his sway on the bike and adds its own swing.
    GameObject* weapon = Part(e, "Weapon", moto->transform.Find("Rider")->gameObject, kGripAt);
    weapon->AddComponent<platform::Animator>()->controller = WeaponClips();
    // The picture is a child set 0.6 above the pivot. The clip turns the pivot, so the picture
    // swings about the fist instead of spinning in place.
    Prop(e, "Img", weapon, "Enemies/Boss1/Weapon", kWeaponAt, kWeaponSize, kPropOrder + 1);
    return weapon;
}

}  // namespace

Template Boss0Template() {
    // Made outside the builder and captured by it, so all bosses built from this template share
    // one clip table.
    Clips clips = Boss0Clips(PoseOf("Boss0"));
    return {"Boss0", [clips](Engine& e) {
                GameObject* go = EnemyObject(e, "Boss0", kBoss.size, clips);
                GameObject* figure = DrawFigure(e, go, "Boss0", kBoss);
                auto* boss = Standing<Boos_0>(e, go, "Boss0", kBoss0Key);
                // The boss's two points are the very props that the attack clip fades out. As
                // children of the figure they lean with it, so each point is where the hand is at
                // the throw.
                boss->bottle1_point =
                    Prop(e, "Bottle1", figure, "Projectiles/Bottle", kBottle1At, kBottleSize);
                boss->bottle2_point = Prop(e, "Bottle2", figure, "Projectiles/Bottle", kBottle2At,
                                           kBottleSize, kBehindOrder);
                boss->bottleTemplate = BottleTemplate();
                return go;
            }};
}

Template Boss1Template() {
    return {"Boss1", [](Engine& e) {
                // The boss object gets no clips of its own, since the bike and the weapon carry
                // their animators.
                GameObject* go = EnemyObject(e, "Boss1", kRider.size, nullptr);
                // Added before the bike and the weapon are built because both of their components
                // are given a pointer to it.
                auto* boss = go->AddComponent<Boss_1>();
                GameObject* moto = Moto(e, go);
                boss->moto = moto->AddComponent<B0_Moto>();
                boss->moto->boss = boss;
                boss->weapon = Weapon(e, moto)->AddComponent<B0_Weapon>();
                boss->weapon->boss = boss;
                Wire(e, go, *boss, kBoss1Key, "Boss1", kRider);
                return go;
            }};
}

Template Boss2Template() {
    Clips clips = Boss2Clips(PoseOf("Boss2"));
    return {"Boss2", [clips](Engine& e) {
                GameObject* go = EnemyObject(e, "Boss2", kBoss.size, clips);
                GameObject* figure = DrawFigure(e, go, "Boss2", kBoss);
                // The attack clip stretches this part to 1.55 times its width, so 2.6 units become
                // about 4 at the strike.
                Prop(e, "Cape", figure, "Enemies/Boss2/Cape", kCapeAt, kCapeSize, kBehindOrder);
                auto* boss = Standing<Boss_2>(e, go, "Boss2", kBoss2Key);
                boss->batTemplate = BatTemplate();
                return go;
            }};
}

Template Boss3Template() {
    Clips clips = Boss3Clips(PoseOf("Boss3"));
    return {"Boss3", [clips](Engine& e) {
                GameObject* go = EnemyObject(e, "Boss3", kBoss.size, clips);
                GameObject* figure = DrawFigure(e, go, "Boss3", kBoss);
                // Nothing hides the whistle here; the rest alpha of 0 in the boss's clips keeps it
                // out of view until the attack.
                Prop(e, "Whistle", figure, "Enemies/Boss3/Whistle", kWhistleAt, kWhistleSize);
                auto* boss = Standing<Boss_3>(e, go, "Boss3", kBoss3Key);
                boss->dogTemplate = DogTemplate();
                return go;
            }};
}

Template BatTemplate() {
    Clips clips = BatClips();
    return {"Bat", [clips](Engine& e) {
                GameObject* go = e.CreateObject("Bat");
                go->AddComponent<platform::Animator>()->controller = clips;
                // One name serves as the object's name, the end of the sprite's path and the
                // target of a track in BatClips, so a rename has to reach all three. The layer is
                // set on the renderer afterwards because Picture takes only a draw order.
                auto wing = [&](const char* name, Vec3 at) {
                    Picture(Part(e, name, go, at), std::string("Enemies/Bat/") + name, kBatWing,
                            kBatOrder)
                        ->sortingLayerName = kBatLayer;
                };
                wing("WingL", kWingLAt);
                wing("WingR", kWingRAt);
                Picture(Part(e, "Body", go, {}), "Enemies/Bat/Body", kBatBody, kBatOrder + 1)
                    ->sortingLayerName = kBatLayer;
                go->AddComponent<Bat>();
                return go;
            }};
}

}  // namespace content
