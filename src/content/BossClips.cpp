/*
 * Turns a pose and a few fixed times into keyframe tables for three standing bosses, a motorbike,
 * a swung weapon and a bat. The standing bosses' clips go through Clip, which adds the closing
 * event and hands Posed the clip's own tracks together with the rest pose; Controller then bundles
 * the states. The bike, the weapon and the bat write their states out in full. Each call makes a
 * new controller, so a caller that wants to share one keeps the pointer.
 */
#include "content/BossClips.h"

#include <utility>

#include "content/EnemyTracks.h"

using platform::AnimationEvent;
using platform::AnimationState;
using platform::AnimationTrack;
using platform::AnimatorController;
using platform::Vec3;

namespace content {
namespace {

using namespace tracks;

constexpr float kFrame = 1.0f / 60;
// Idles are whole tenths and attacks end on .x5, as for every enemy (docs/CONTENT.md).
constexpr float kIdle = 0.8f;
constexpr float kHit = 0.4f;
constexpr float kAttack = 1.05f;
// The cape and the whistle both put their Attack event and the peak of their pose on this time, so
// changing it shifts the two together. The cape's keys need it to stay between 0.4 and 0.85.
constexpr float kStrike = 0.65f;
constexpr float kThrows = 1.25f;
constexpr float kThrow1 = 0.45f;
constexpr float kThrow2 = 0.8f;
constexpr float kRide = 1.5f;
constexpr float kEngine = 0.05f;
constexpr float kSwing = 0.5f;
constexpr float kBlow = 0.9f;
constexpr float kBlowLands = 0.5f;
constexpr float kFlap = 0.2f;

constexpr const char* kFigure = "Figure";
constexpr const char* kHead = "Figure/Head";
constexpr const char* kBottle1 = "Figure/Bottle1";
constexpr const char* kBottle2 = "Figure/Bottle2";
constexpr const char* kCape = "Figure/Cape";
constexpr const char* kWhistle = "Figure/Whistle";

const Vec3 kOne{1, 1, 1};

Vec3 Plus(Vec3 a, float dx, float dy) {
    return a + Vec3{dx, dy, 0};
}

// One rest pose serves all three standing bosses, so it names the bottles, the cape and the
// whistle together, although each figure carries only its own. The bottles rest visible and the
// whistle hidden.
std::vector<AnimationTrack> Rest(const EnemyPose& p) {
    return {Move(kFigure, {{0, {}}}),       Turn(kFigure, {{0, 0}}),  Scale(kFigure, {{0, kOne}}),
            Move(kHead, {{0, p.headRest}}), Fade(kBottle1, {{0, 1}}), Fade(kBottle2, {{0, 1}}),
            Scale(kCape, {{0, kOne}}),      Fade(kWhistle, {{0, 0}})};
}

AnimationState Clip(const EnemyPose& p, const char* suffix, float length, bool loop,
                    std::vector<AnimationEvent> events, std::vector<AnimationTrack> own) {
    // Added here so that no clip of a standing boss can lack its closing event. It goes last,
    // which keeps the list in time order: Throws ends up with 0.45, 0.8 and 1.25.
    events.push_back({length, "EndAnimation"});
    return {p.type + suffix, length, loop, std::move(events), Posed(std::move(own), Rest(p))};
}

// A big man breathing: slow, heavy, the head sinking a little.
AnimationState Idle(const EnemyPose& p) {
    return Clip(
        p, "_Idle", kIdle, true, {},
        {Scale(kFigure, {{0, kOne}, {kIdle / 2, {1.02f, 0.98f, 1}}, {kIdle, kOne}}),
         Move(kHead,
              {{0, p.headRest}, {kIdle / 2, Plus(p.headRest, 0, -0.05f)}, {kIdle, p.headRest}})});
}

// Gone while it flies, back in the hand as the clip ends.
AnimationTrack Thrown(const char* path, float at, float length) {
    // Two keys one frame apart make the bottle vanish at once instead of thinning out slowly. For
    // the first bottle the keys fall at 0, 0.45, 0.467, 1.1 and 1.25 s. The throw plus one frame
    // has to come before length - 0.15, or the keys run out of order.
    return Fade(path, {{0, 1}, {at, 1}, {at + kFrame, 0}, {length - 0.15f, 0}, {length, 1}});
}

// The figure reaches 10 degrees at 0.45 and 0.8 s, exactly when Attack and Attack2 are raised and
// each bottle starts to fade. kThrow1 must stay between 0.3 and 0.65, and kThrow2 after 0.65, to
// keep the turn keys in order.
AnimationState Throws(const EnemyPose& p) {
    return Clip(
        p, "_Attack", kThrows, false, {{kThrow1, "Attack"}, {kThrow2, "Attack2"}},
        {Turn(kFigure,
              {{0, 0}, {0.3f, -8}, {kThrow1, 10}, {0.65f, -6}, {kThrow2, 10}, {kThrows, 0}}),
         Thrown(kBottle1, kThrow1, kThrows), Thrown(kBottle2, kThrow2, kThrows)});
}

AnimationState Flinch(const EnemyPose& p) {
    return Clip(
        p, "_Hit", kHit, false, {},
        {Turn(kFigure, {{0, 0}, {0.12f, -6}, {kHit, 0}}),
         Move(kHead,
              {{0, p.headRest}, {0.12f, Plus(p.headRest, 0.08f, 0.03f)}, {kHit, p.headRest}})});
}

// The cape opens wide as the bats pour out of it.
AnimationState CapeOpen(const EnemyPose& p) {
    return Clip(
        p, "_Attack", kAttack, false, {{kStrike, "Attack"}},
        {Scale(
             kCape,
             {{0, kOne}, {kStrike, {1.55f, 1.15f, 1}}, {0.85f, {1.5f, 1.12f, 1}}, {kAttack, kOne}}),
         Turn(kFigure, {{0, 0}, {0.4f, -6}, {kStrike, 4}, {kAttack, 0}}),
         Move(kHead,
              {{0, p.headRest}, {kStrike, Plus(p.headRest, 0, 0.08f)}, {kAttack, p.headRest}})});
}

// Head back, two fingers in the mouth: the whistle that calls a dog.
AnimationState Whistle(const EnemyPose& p) {
    // The whistle rests at alpha 0, so this clip brings it in by 0.3 s, well before Attack at
    // 0.65, and takes it out again by the end.
    return Clip(
        p, "_Attack", kAttack, false, {{kStrike, "Attack"}},
        {Turn(kFigure, {{0, 0}, {kStrike, -7}, {kAttack, 0}}),
         Move(kHead,
              {{0, p.headRest}, {kStrike, Plus(p.headRest, 0.05f, 0.1f)}, {kAttack, p.headRest}}),
         Fade(kWhistle, {{0, 0}, {0.3f, 1}, {0.9f, 1}, {kAttack, 0}})});
}

Clips Controller(std::string name, std::vector<AnimationState> states) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    controller->states = std::move(states);
    // The first state becomes the default, so callers put the idle first and must not pass an
    // empty list, where front() is undefined. The name is read from the controller because the
    // parameter has already been moved from.
    controller->defaultState = controller->states.front().name;
    return controller;
}

}  // namespace

Clips Boss0Clips(const EnemyPose& pose) {
    return Controller(pose.type, {Idle(pose), Throws(pose)});
}

Clips Boss2Clips(const EnemyPose& pose) {
    return Controller(pose.type, {Idle(pose), Flinch(pose), CapeOpen(pose)});
}

Clips Boss3Clips(const EnemyPose& pose) {
    return Controller(pose.type, {Idle(pose), Whistle(pose)});
}

// Revs, rears up, charges at the hero and rolls back to where it stood.
Clips MotoClips() {
    // The rider and the wheels are children of the bike, so its charge carries them along and
    // their own keys add to it. Both wheels turn 720 degrees, two whole turns, and the other
    // tracks end on their first values, so the loop closes without a jump. The rider's first and
    // last keys repeat kRiderAt from the boss templates; change them together.
    AnimationState ride{
        "Moto_Ride",
        kRide,
        true,
        {{kEngine, "Sund"}, {kRide, "EndAnimation"}},
        {Move("", {{0, {}}, {0.3f, {0.1f, 0, 0}}, {0.7f, {-1.3f, 0, 0}}, {1.3f, {}}, {kRide, {}}}),
         Turn("", {{0, 0}, {0.3f, -7}, {0.55f, 0}, {kRide, 0}}),
         Turn("WheelF", {{0, 0}, {kRide, 720}}), Turn("WheelB", {{0, 0}, {kRide, 720}}),
         Move("Rider", {{0, {0.2f, 1.55f, 0}},
                        {0.3f, {0.28f, 1.5f, 0}},
                        {0.7f, {0.1f, 1.6f, 0}},
                        {kRide, {0.2f, 1.55f, 0}}})}};
    return Controller("Moto", {std::move(ride)});
}

// Swung lazily overhead; the strike goes back over the shoulder and comes down on the hero.
Clips WeaponClips() {
    AnimationState idle{"WaponBoss0",
                        kSwing,
                        true,
                        {{kSwing, "EndIdleAnimation"}},
                        {Turn("", {{0, 0}, {kSwing / 2, 12}, {kSwing, 0}})}};
    // The weapon sweeps from -70 degrees at 0.35 s to 85 at 0.5 s, and AttackDamage falls on that
    // last key. Both weapon clips begin and end at 0 degrees, so changing from one to the other at
    // a closing event does not make it jump.
    AnimationState strike{
        "AttackBoos0",
        kBlow,
        false,
        {{kBlowLands, "AttackDamage"}, {kBlow, "EndAttackAnimation"}},
        {Turn("", {{0, 0}, {0.35f, -70}, {kBlowLands, 85}, {0.65f, 80}, {kBlow, 0}})}};
    return Controller("Weapon", {std::move(idle), std::move(strike)});
}

Clips BatClips() {
    // The wings are mirrored, so their angles have opposite signs. At 0.2 s a round this gives
    // five beats a second.
    AnimationState fly{"Bat_Fly",
                       kFlap,
                       true,
                       {},
                       {Turn("WingL", {{0, 25}, {kFlap / 2, -30}, {kFlap, 25}}),
                        Turn("WingR", {{0, -25}, {kFlap / 2, 30}, {kFlap, -25}}),
                        Move("Body", {{0, {}}, {kFlap / 2, {0, 0.04f, 0}}, {kFlap, {}}})}};
    return Controller("Bat", {std::move(fly)});
}

}  // namespace content
