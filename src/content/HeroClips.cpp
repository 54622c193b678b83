#include "content/HeroClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/HeroRig.h"

using platform::AnimationEvent;
using platform::AnimationState;
using platform::AnimationTrack;
using platform::AnimatorController;
using platform::Keyframe;
using platform::TrackProperty;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

namespace rig = hero_rig;

// Seconds; every time is a whole number of 60 fps frames. See docs/CONTENT.md, "Hero".
constexpr float kIdle = 0.4f;
constexpr float kRun = 0.4f;
constexpr float kPunch = 0.45f;
constexpr float kPunchSwing = 0.1f;
constexpr float kPunchHit = 0.2f;
constexpr float kLunge = 1.4f;  // units the figure slides into a punch
constexpr float kHook = 0.6f;
constexpr float kHookSwing = 0.2f;
constexpr float kHookHit = 0.3f;
constexpr float kKick = 0.7f;
constexpr float kKickSwing = 0.2f;
constexpr float kKickHit = 0.35f;
constexpr float kShot = 0.6f;
constexpr float kShotFire = 0.2f;
constexpr float kDemoIdle = 1.2f;
constexpr float kDance = 0.8f;
constexpr float kCoffee = 2.4f;
constexpr float kCoffeeCup = 0.2f;
constexpr float kCoffeeSip = 1.0f;
constexpr float kDeath = 0.8f;
constexpr float kDrag = 0.5f;
constexpr float kLegsStep = 0.4f;

// ---- tracks ----------------------------------------------------------------------------------

using Turns = std::vector<std::pair<float, float>>;  // time, degrees
using Moves = std::vector<std::pair<float, Vec3>>;   // time, local position

// The angle is stored in x, which is where NearSleeve reads it back. Positive degrees turn
// anticlockwise.
AnimationTrack Turn(const char* path, const Turns& keys) {
    AnimationTrack track{path, TrackProperty::Rotation, {}};
    for (auto [time, degrees] : keys) track.keys.push_back({time, {degrees, 0, 0}, nullptr});
    return track;
}

AnimationTrack Move(const char* path, const Moves& keys) {
    AnimationTrack track{path, TrackProperty::Position, {}};
    for (auto [time, at] : keys) track.keys.push_back({time, at, nullptr});
    return track;
}

Vec3 Off(const rig::Part& part, float dx, float dy) {
    return part.rest + Vec3{dx, dy, 0};
}

const AnimationTrack* Find(const std::vector<AnimationTrack>& tracks, const char* path,
                           TrackProperty property) {
    for (const AnimationTrack& t : tracks)
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

// Rotates anticlockwise about the origin: (0, -1) turned by 90 degrees becomes (1, 0), so
// something hanging down swings forward.
Vec2 Turned(Vec2 v, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The times of both tracks' keys and the halves between them.
std::vector<float> KeyTimes(const AnimationTrack* a, const AnimationTrack* b) {
    // The sleeve's angle and length do not change in step with the fist's path, so extra keys half
    // way keep the elbow closer to the forearm between the fist's own keys. Uppercut's fist has
    // keys at 0, 0.2, 0.3, 0.42 and 0.6, its turn adds no new time, and the result is nine keys.
    std::vector<float> times;
    for (const AnimationTrack* t : {a, b})
        if (t)
            for (const Keyframe& k : t->keys) times.push_back(k.time);
    std::sort(times.begin(), times.end());
    // Drops times that both tracks share, which would otherwise give two keys at one moment and a
    // useless half between them.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    // Runs from the back so that an insertion shifts only entries already dealt with. With one
    // time or none the loop does not start.
    for (size_t i = times.size(); i-- > 1;)
        times.insert(times.begin() + i, (times[i - 1] + times[i]) / 2);
    return times;
}

// The near sleeve follows the fist: it turns about the shoulder and stretches so that its elbow
// end keeps the place beside the forearm's back end it has at rest, and the fist never flies free.
std::vector<AnimationTrack> NearSleeve(const AnimationTrack* fist, const AnimationTrack* fistTurn) {
    const Vec2 shoulder = rig::kShoulderR.rest.xy() - rig::kElbow;
    const Vec2 elbowRest = rig::kShoulderR.rest.xy() + rig::kElbow;
    const Vec2 seam = elbowRest - (rig::kWeapon.rest.xy() + rig::kForearmBack);
    const float upper = std::hypot(elbowRest.x - shoulder.x, elbowRest.y - shoulder.y);
    AnimationTrack move{rig::kShoulderR.name, TrackProperty::Position, {}};
    AnimationTrack turn{rig::kShoulderR.name, TrackProperty::Rotation, {}};
    AnimationTrack stretch{rig::kShoulderR.name, TrackProperty::Scale, {}};
    for (float t : KeyTimes(fist, fistTurn)) {
        Vec2 at = fist ? fist->Sample(t).value.xy() : rig::kWeapon.rest.xy();
        float degrees = fistTurn ? fistTurn->Sample(t).value.x : 0;
        Vec2 d = at + Turned(rig::kForearmBack, degrees) + seam - shoulder;
        float length = std::hypot(d.x, d.y);
        move.keys.push_back({t, shoulder + d * 0.5f, nullptr});
        turn.keys.push_back(
            {t, {std::atan2(d.x, -d.y) * 180 / std::numbers::pi_v<float>, 0, 0}, nullptr});
        stretch.keys.push_back({t, {1, length / upper, 1}, nullptr});
    }
    return {move, turn, stretch};
}

// Every clip poses every moving part: what a clip does not move stands at rest, so nothing stays
// half way when a clip is cut short or the legs player stops mid-stride.
std::vector<AnimationTrack> Posed(std::vector<AnimationTrack> own) {
    const AnimationTrack* fist = Find(own, rig::kWeapon.name, TrackProperty::Position);
    const AnimationTrack* fistTurn = Find(own, rig::kWeapon.name, TrackProperty::Rotation);
    if (fist || fistTurn)
        for (AnimationTrack& sleeve : NearSleeve(fist, fistTurn)) own.push_back(std::move(sleeve));
    const AnimationTrack rest[] = {
        Move(rig::kWeapon.name, {{0, rig::kWeapon.rest}}),
        Turn(rig::kWeapon.name, {{0, 0}}),
        Move(rig::kShoulderR.name, {{0, rig::kShoulderR.rest}}),
        Turn(rig::kShoulderR.name, {{0, 0}}),
        {rig::kShoulderR.name, TrackProperty::Scale, {{0, {1, 1, 1}, nullptr}}},
        Turn(rig::kBody.name, {{0, 0}}),
        Move(rig::kHead.name, {{0, rig::kHead.rest}}),
        Move(rig::kPistol.name, {{0, rig::kPistol.rest}}),
        Turn(rig::kPistol.name, {{0, 0}}),
        Move(rig::kBody.name, {{0, rig::kBody.rest}}),
        Move(rig::kShoulderL.name, {{0, rig::kShoulderL.rest}}),
        Move(rig::kLegs, {{0, rig::kHips}}),
        Turn(rig::kLegFrontPath, {{0, 0}}),
        Turn(rig::kLegBackPath, {{0, 0}}),
    };
    for (const AnimationTrack& r : rest) {
        bool moved = std::any_of(own.begin(), own.end(), [&](const AnimationTrack& t) {
            return t.path == r.path && t.property == r.property;
        });
        if (!moved) own.push_back(r);
    }
    return own;
}

// A step into a punch: the whole figure slides forward by `slide` (time, units) on top of its
// pose, so that the fist reaches an enemy standing where the hero stops, two to three units off
// his feet. Every part moves alike, so the arm stays whole; the hero's place in the fight does not
// change.
std::vector<AnimationTrack> Lunged(std::vector<AnimationTrack> posed,
                                   const std::vector<std::pair<float, float>>& slide) {
    AnimationTrack step{"", TrackProperty::Position, {}};
    for (auto [time, dx] : slide) step.keys.push_back({time, {dx, 0, 0}, nullptr});
    for (AnimationTrack& track : posed) {
        if (track.property != TrackProperty::Position) continue;
        std::vector<float> times = KeyTimes(&track, &step);
        AnimationTrack moved{track.path, TrackProperty::Position, {}};
        for (float t : times)
            moved.keys.push_back({t, track.Sample(t).value + step.Sample(t).value, nullptr});
        track = std::move(moved);
    }
    return posed;
}

// A stride: the front leg swings forward and back, the back leg the other way.
std::vector<AnimationTrack> Stride(const char* front, const char* back, float length,
                                   float degrees) {
    Turns f{
        {0, 0}, {length / 4, degrees}, {length / 2, 0}, {length * 3 / 4, -degrees}, {length, 0}};
    Turns b;
    for (auto [time, d] : f) b.push_back({time, -d});
    return {Turn(front, f), Turn(back, b)};
}

// ---- clips -----------------------------------------------------------------------------------

AnimationState Idle() {
    return {"Player_Idle",
            kIdle,
            true,
            {{kIdle, "EndAnimation"}},
            Posed({Move(rig::kHead.name, {{0, rig::kHead.rest},
                                          {kIdle / 2, Off(rig::kHead, 0, -0.02f)},
                                          {kIdle, rig::kHead.rest}})})};
}

AnimationState Run() {
    auto tracks = Stride(rig::kLegFrontPath, rig::kLegBackPath, kRun, 35);
    // A single key holds the forward lean for the whole clip.
    tracks.push_back(Turn(rig::kBody.name, {{0, -8}}));
    tracks.push_back(Move(rig::kWeapon.name, {{0, Off(rig::kWeapon, 0.1f, 0)},
                                              {kRun / 2, Off(rig::kWeapon, -0.15f, 0)},
                                              {kRun, Off(rig::kWeapon, 0.1f, 0)}}));
    // The far arm swings against the fist: one is at its foremost point when the other is furthest
    // back.
    tracks.push_back(Move(rig::kPistol.name, {{0, Off(rig::kPistol, -0.15f, 0)},
                                              {kRun / 2, Off(rig::kPistol, 0.1f, 0)},
                                              {kRun, Off(rig::kPistol, -0.15f, 0)}}));
    return {"Player_Run", kRun, true, {{kRun, "EndAnimation"}}, Posed(std::move(tracks))};
}

std::vector<AnimationEvent> Swing(float length, float swing, float hit, const char* event) {
    return {{swing, "Whoosh"}, {hit, event}, {length, "EndAnimation"}};
}

// A straight punch: wind back, the fist shoots out at the hit, back to guard.
AnimationState Jab() {
    const float t = kPunchHit;
    return {"Player_Attack", kPunch, false, Swing(kPunch, kPunchSwing, t, "MeleAttack"),
            Lunged(Posed({Move(rig::kWeapon.name, {{0, rig::kWeapon.rest},
                                                   {kPunchSwing, Off(rig::kWeapon, -0.2f, -0.05f)},
                                                   {t, Off(rig::kWeapon, 0.55f, 0.1f)},
                                                   {t + 0.1f, Off(rig::kWeapon, 0.4f, 0.07f)},
                                                   {kPunch, rig::kWeapon.rest}}),
                          Turn(rig::kBody.name, {{0, 0}, {t, -6}, {kPunch, 0}}),
                          Move(rig::kHead.name, {{0, rig::kHead.rest},
                                                 {t, Off(rig::kHead, 0.07f, -0.02f)},
                                                 {kPunch, rig::kHead.rest}})}),
                   {{0, 0}, {kPunchSwing, 0}, {t, kLunge}, {t + 0.1f, kLunge}, {kPunch, 0}})};
}

// The rarer uppercut: down low, then up through the chin at the hit.
AnimationState Uppercut() {
    const float t = kHookHit;
    return {
        "Player_Attack2", kHook, false, Swing(kHook, kHookSwing, t, "MeleAttack"),
        Lunged(
            Posed({Move(rig::kWeapon.name, {{0, rig::kWeapon.rest},
                                            {kHookSwing, Off(rig::kWeapon, -0.2f, -0.25f)},
                                            {t, Off(rig::kWeapon, 0.35f, 0.45f)},
                                            {t + 0.12f, Off(rig::kWeapon, 0.25f, 0.35f)},
                                            {kHook, rig::kWeapon.rest}}),
                   Turn(rig::kWeapon.name, {{0, 0}, {kHookSwing, -30}, {t, 35}, {kHook, 0}}),
                   Turn(rig::kBody.name, {{0, 0}, {kHookSwing, 5}, {t, -10}, {kHook, 0}})}),
            {{0, 0}, {kHookSwing, 0}, {t, kLunge + 0.2f}, {t + 0.12f, kLunge + 0.2f}, {kHook, 0}})};
}

// The front leg chambers, snaps out level at the hit and comes back down.
AnimationState Kick() {
    // The leg passes level to 95 degrees at the hit, is still at 90 a tenth later and is down 0.05
    // seconds before the clip ends. The body leans back by 12 degrees meanwhile.
    const float t = kKickHit;
    return {"Player_LegAttack", kKick, false, Swing(kKick, kKickSwing, t, "Leg_Attack"),
            Posed({Turn(rig::kLegFrontPath,
                        {{0, 0}, {kKickSwing, 40}, {t, 95}, {t + 0.1f, 90}, {kKick - 0.05f, 0}}),
                   Turn(rig::kLegBackPath, {{0, 0}, {t, -8}, {kKick, 0}}),
                   Turn(rig::kBody.name, {{0, 0}, {t, 12}, {kKick, 0}}),
                   Move(rig::kWeapon.name, {{0, rig::kWeapon.rest},
                                            {kKickSwing, Off(rig::kWeapon, -0.15f, 0.2f)},
                                            {t + 0.1f, Off(rig::kWeapon, -0.15f, 0.2f)},
                                            {kKick, rig::kWeapon.rest}})})};
}

// The far arm comes up, fires and jerks up with the recoil.
AnimationState Shot() {
    const float t = kShotFire;
    Vec3 aim = Off(rig::kPistol, 0.2f, 0.15f);
    return {"Player_Pistol",
            kShot,
            false,
            {{t, "Pistol_Attack"}, {kShot, "EndAnimation"}},
            Posed({Move(rig::kPistol.name, {{0, rig::kPistol.rest},
                                            {t - 0.08f, aim},
                                            {t, aim},
                                            {t + 0.06f, Off(rig::kPistol, 0.1f, 0.19f)},
                                            {t + 0.2f, aim},
                                            {kShot, rig::kPistol.rest}}),
                   Turn(rig::kPistol.name, {{0, 0}, {t, 0}, {t + 0.06f, 20}, {t + 0.2f, 0}}),
                   Turn(rig::kBody.name, {{0, 0}, {t, 4}, {kShot, 0}})})};
}

AnimationState DemoIdle() {
    return {"Player_DemoIdle",
            kDemoIdle,
            true,
            {},
            Posed({Move(rig::kHead.name, {{0, rig::kHead.rest},
                                          {kDemoIdle / 2, Off(rig::kHead, 0, -0.025f)},
                                          {kDemoIdle, rig::kHead.rest}})})};
}

// One dance figure: hips sway, fist up, a little hop of the head, a shuffle of the feet.
AnimationState Dance() {
    const float q = kDance / 4;
    auto tracks = Stride(rig::kLegFrontPath, rig::kLegBackPath, kDance, 15);
    tracks.push_back(Turn(rig::kBody.name, {{0, 0}, {q, 8}, {3 * q, -8}, {kDance, 0}}));
    tracks.push_back(Move(rig::kWeapon.name, {{0, rig::kWeapon.rest},
                                              {2 * q, Off(rig::kWeapon, -0.1f, 0.55f)},
                                              {kDance, rig::kWeapon.rest}}));
    tracks.push_back(Move(
        rig::kHead.name,
        {{0, rig::kHead.rest}, {2 * q, Off(rig::kHead, 0, 0.06f)}, {kDance, rig::kHead.rest}}));
    return {"Player_DemoCraft", kDance, false, {{kDance, "EndDance"}}, Posed(std::move(tracks))};
}

// The cup comes up to his mouth, steams while he drinks, and goes down again.
AnimationState Coffee() {
    // The cup is lifted by the far arm, the one that holds the pistol in Shot. It stays at the
    // mouth from 0.6 to 1.8 seconds, so kCoffeeSip has to fall in that span. Those inner times are
    // plain seconds and do not follow a change of kCoffee.
    Vec3 mouth = Off(rig::kPistol, -0.1f, 0.4f);
    return {"Player_Coffee",
            kCoffee,
            false,
            {{kCoffeeCup, "StartCoffeeAnimation"},
             {kCoffeeSip, "CoffeeFx"},
             {kCoffee, "StopCoffeeAnimation"}},
            Posed({Move(rig::kPistol.name, {{0, rig::kPistol.rest},
                                            {kCoffeeCup, rig::kPistol.rest},
                                            {0.6f, mouth},
                                            {1.8f, mouth},
                                            {2.2f, rig::kPistol.rest}}),
                   Move(rig::kHead.name, {{0, rig::kHead.rest},
                                          {0.6f, Off(rig::kHead, -0.03f, 0.03f)},
                                          {1.8f, Off(rig::kHead, -0.03f, 0.03f)},
                                          {2.2f, rig::kHead.rest}})})};
}

// He falls on his back about his heels, bounces once and lies still.
AnimationState Fall() {
    return {"Death",
            kDeath,
            false,
            {},
            Posed({Turn("", {{0, 0}, {0.45f, 95}, {0.6f, 88}, {kDeath, 90}}),
                   Turn(rig::kLegFrontPath, {{0, 0}, {0.45f, 25}, {kDeath, 5}})})};
}

// Lying on his back while the cat pulls him off; his arms trail.
AnimationState Drag() {
    return {"Drag",
            kDrag,
            true,
            {},
            Posed({Turn("", {{0, 90}}),
                   Turn(rig::kPistol.name, {{0, 0}, {kDrag / 2, 12}, {kDrag, 0}})})};
}

AnimatorController BuildHero() {
    AnimatorController c;
    c.name = "Player";
    c.defaultState = "Player_Idle";
    c.states = {Idle(),     Run(),   Jab(),    Uppercut(), Kick(), Shot(),
                DemoIdle(), Dance(), Coffee(), Fall(),     Drag()};
    return c;
}

AnimatorController BuildLegs() {
    AnimatorController c;
    c.name = "Player_Legs";
    c.defaultState = "Legs_Step";
    c.states = {{"Legs_Step",
                 kLegsStep,
                 true,
                 {},
                 Stride(rig::kLegFront.name, rig::kLegBack.name, kLegsStep, 20)}};
    return c;
}

}  // namespace

// Built on the first call and then shared: later calls return the same controller, which is const
// because several figures may play it at once. HeroLegsClips works the same way.
std::shared_ptr<const AnimatorController> HeroClips() {
    static const auto clips = std::make_shared<const AnimatorController>(BuildHero());
    return clips;
}

std::shared_ptr<const AnimatorController> HeroLegsClips() {
    static const auto clips = std::make_shared<const AnimatorController>(BuildLegs());
    return clips;
}

}  // namespace content
