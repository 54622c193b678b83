/*
 * Builds the keyframe tables that animate the cat: one controller with nine clips for the whole
 * body and a second that only steps the legs. Each body clip lists its timed events and the tracks
 * it needs, then passes the tracks through Posed, which adds rest tracks for the parts it left
 * out. Part names and rest positions come from the rig, so the clips state little more than times,
 * angles and offsets. Both controllers are built on first request and then shared, read-only, by
 * their callers.
 */
#include "content/CatClips.h"

#include <algorithm>
#include <utility>

#include "content/CatRig.h"

using platform::AnimationEvent;
using platform::AnimationState;
using platform::AnimationTrack;
using platform::AnimatorController;
using platform::TrackProperty;
using platform::Vec3;

namespace content {
namespace {

namespace rig = cat_rig;

// Seconds; every time is a whole number of 60 fps frames. See docs/CONTENT.md, "Cat".
constexpr float kIdle = 0.4f;
constexpr float kSwipe = 0.5f;
constexpr float kSwipeHit = 0.2f;
constexpr float kRun = 0.4f;
constexpr float kClaw = 0.25f;
constexpr float kClawHit = 0.1f;
constexpr float kShot = 0.15f;
constexpr float kFlash = 0.1f;  // the muzzle flash, the last 3 frames before the shot at the end
constexpr float kThrow = 0.8f;
constexpr float kThrowRelease = 0.4f;
// The length of the spray clip. Spray also uses rig::kFlame, which is the jet itself.
constexpr float kFlame = 2.5f;
constexpr float kJetFull = 0.9f;  // the jet reaches its length just before the first burn, at 1 s
constexpr float kDrag = 0.5f;
constexpr float kDance = 0.8f;
constexpr float kLegsStep = 0.4f;

// ---- tracks ----------------------------------------------------------------------------------

using Turns = std::vector<std::pair<float, float>>;  // time, degrees
using Moves = std::vector<std::pair<float, Vec3>>;   // time, local position or scale
using Fades = std::vector<std::pair<float, float>>;  // time, alpha

// Keys are stored in the order given, with no sorting, so each list has to run forward in time.
AnimationTrack Keys(const char* path, TrackProperty property, const Moves& keys) {
    AnimationTrack track{path, property, {}};
    for (auto [time, value] : keys) track.keys.push_back({time, value, nullptr});
    return track;
}

AnimationTrack Turn(const char* path, const Turns& keys) {
    Moves moves;
    // An angle is a single number, so it travels in x with y and z at 0. Fade packs its alpha the
    // same way, and the track's property tells the two apart.
    for (auto [time, degrees] : keys) moves.push_back({time, {degrees, 0, 0}});
    return Keys(path, TrackProperty::Rotation, moves);
}

AnimationTrack Move(const char* path, const Moves& keys) {
    return Keys(path, TrackProperty::Position, keys);
}

AnimationTrack Fade(const char* path, const Fades& keys) {
    Moves moves;
    for (auto [time, alpha] : keys) moves.push_back({time, {alpha, 0, 0}});
    return Keys(path, TrackProperty::Alpha, moves);
}

AnimationTrack Grow(const char* path, const Moves& keys) {
    return Keys(path, TrackProperty::Scale, keys);
}

// Position tracks hold a full local position, not an offset, so head keys are built on the rig's
// rest point. Head(0, 0) is the rest itself, and moving the head in the rig carries the clips
// along.
Vec3 Head(float dx, float dy) {
    return rig::kHead.rest + Vec3{dx, dy, 0};
}

// Every clip poses every moving part, and hides the props of the other clips: nothing stays half
// way, or in view, when a clip is cut short.
std::vector<AnimationTrack> Posed(std::vector<AnimationTrack> own) {
    // Each entry is a single key at time 0, which holds for the whole clip. The last four keep the
    // props at alpha 0. A new prop needs an entry here, or it stays in view when its clip is cut
    // short.
    const AnimationTrack rest[] = {
        Turn(rig::kTail.joint.name, {{0, 0}}),
        Turn(rig::kPawBack.joint.name, {{0, 0}}),
        Turn(rig::kPawFront.joint.name, {{0, 0}}),
        Turn(rig::kBody.name, {{0, 0}}),
        Move(rig::kHead.name, {{0, rig::kHead.rest}}),
        Turn(rig::kLegBackPath, {{0, 0}}),
        Turn(rig::kLegFrontPath, {{0, 0}}),
        Fade(rig::kGun.name, {{0, 0}}),
        Fade(rig::kMuzzlePath, {{0, 0}}),
        Fade(rig::kHeldPath, {{0, 0}}),
        Fade(rig::kRopeLine, {{0, 0}}),
    };
    for (const AnimationTrack& r : rest) {
        // Path and property must both match. Shot, for instance, moves the gun and also fades it
        // in, and only the fade replaces the gun's rest track. Matching on the path alone would
        // let a clip that merely moves a prop lose the track that hides it.
        bool moved = std::any_of(own.begin(), own.end(), [&](const AnimationTrack& t) {
            return t.path == r.path && t.property == r.property;
        });
        if (!moved) own.push_back(r);
    }
    return own;
}

// A stride: the front leg swings forward and back, the back leg the other way.
std::vector<AnimationTrack> Stride(const char* front, const char* back, float length,
                                   float degrees) {
    // With a length of 0.4 and 40 degrees, as in Run, the keys are 0 at 0 s, 40 at 0.1, 0 at 0.2,
    // -40 at 0.3 and 0 at 0.4. Starting and ending at 0 lets the loop close without a jump.
    Turns f{
        {0, 0}, {length / 4, degrees}, {length / 2, 0}, {length * 3 / 4, -degrees}, {length, 0}};
    Turns b;
    for (auto [time, d] : f) b.push_back({time, -d});
    return {Turn(front, f), Turn(back, b)};
}

// ---- clips -----------------------------------------------------------------------------------

AnimationState Idle() {
    return {"Cat_Idle",
            kIdle,
            true,
            {{kIdle, "EndAnimation"}},
            Posed({Turn(rig::kTail.joint.name, {{0, 0}, {kIdle / 2, 10}, {kIdle, 0}}),
                   Move(rig::kHead.name,
                        {{0, Head(0, 0)}, {kIdle / 2, Head(0, -0.015f)}, {kIdle, Head(0, 0)}})})};
}

// The ordinary blow: the near paw draws back and swipes through at the hit.
AnimationState Swipe() {
    // The paw's 100 degrees, the body's furthest lean and MeleAttack all use this time, so the
    // blow is seen and counted at the same moment. It must stay between 0.12 and 0.3 s to keep the
    // paw's keys in order.
    const float t = kSwipeHit;
    return {"Cat_Attack",
            kSwipe,
            false,
            {{t, "MeleAttack"}, {kSwipe, "EndAnimation"}},
            Posed({Turn(rig::kPawFront.joint.name,
                        {{0, 0}, {0.12f, -50}, {t, 100}, {0.3f, 70}, {kSwipe, 0}}),
                   Turn(rig::kBody.name, {{0, 0}, {0.12f, 6}, {t, -10}, {kSwipe, 0}}),
                   Turn(rig::kTail.joint.name, {{0, 0}, {t, 20}, {kSwipe, 0}}),
                   Move(rig::kHead.name,
                        {{0, Head(0, 0)}, {t, Head(0.05f, -0.02f)}, {kSwipe, Head(0, 0)}})})};
}

AnimationState Run() {
    auto tracks = Stride(rig::kLegFrontPath, rig::kLegBackPath, kRun, 40);
    // The paws swing against each other and end on the angle they began with. They turn round at 0
    // and 0.2 s, while the legs are passing through 0.
    tracks.push_back(Turn(rig::kPawFront.joint.name, {{0, 30}, {kRun / 2, -30}, {kRun, 30}}));
    tracks.push_back(Turn(rig::kPawBack.joint.name, {{0, -30}, {kRun / 2, 30}, {kRun, -30}}));
    // A single key holds this lean for the whole run.
    tracks.push_back(Turn(rig::kBody.name, {{0, -12}}));
    tracks.push_back(Turn(rig::kTail.joint.name, {{0, -35}, {kRun / 2, -28}, {kRun, -35}}));
    // The head rises at 0.1 and 0.3 s, when the legs are furthest apart, which gives one bob for
    // each step and two for each round of the loop.
    tracks.push_back(Move(rig::kHead.name, {{0, Head(0.03f, -0.03f)},
                                            {kRun / 4, Head(0.03f, -0.01f)},
                                            {kRun / 2, Head(0.03f, -0.03f)},
                                            {kRun * 3 / 4, Head(0.03f, -0.01f)},
                                            {kRun, Head(0.03f, -0.03f)}}));
    return {"Car_Run", kRun, true, {{kRun, "EndAnimation"}}, Posed(std::move(tracks))};
}

// One blow of the flurry: both paws rake in turn, the near one strikes.
AnimationState Claw() {
    // Only the near paw's strike at 0.1 s raises ClawDamage; the far paw comes through at 0.18 s
    // without an event, so one clip is one hit. The clip closes with ClawAttack where Swipe closes
    // with EndAnimation, so the end of a claw blow can be told from the end of an ordinary one.
    const float t = kClawHit;
    return {"Cat_Paw",
            kClaw,
            false,
            {{t, "ClawDamage"}, {kClaw, "ClawAttack"}},
            Posed({Turn(rig::kPawFront.joint.name,
                        {{0, 0}, {0.06f, -30}, {t, 110}, {0.16f, 80}, {kClaw, 0}}),
                   Turn(rig::kPawBack.joint.name, {{0, 0}, {t, -20}, {0.18f, 95}, {kClaw, 0}}),
                   Turn(rig::kBody.name, {{0, 0}, {t, -8}, {kClaw, 0}}),
                   Move(rig::kHead.name,
                        {{0, Head(0, 0)}, {t, Head(0.04f, -0.02f)}, {kClaw, Head(0, 0)}})})};
}

// One shot of the burst: the gun in both paws, the flash and the kick at the clip's end.
AnimationState Shot() {
    // Two keys 0.005 s apart switch the flash on at 0.1 s; without the earlier one it would
    // brighten slowly from the start. It is still lit when GunAttack comes at 0.15 s, and the next
    // clip puts it out: another Shot by its own first key, the other clips by the rest track from
    // Posed. The gun and the body kick within 0.015 s and are back in place by the end, so
    // repeated shots join smoothly.
    const float f = kFlash;
    return {"Car_Machine",
            kShot,
            false,
            {{kShot, "GunAttack"}},
            Posed({Fade(rig::kGun.name, {{0, 1}}),
                   Fade(rig::kMuzzlePath, {{0, 0}, {f - 0.005f, 0}, {f, 1}, {kShot, 1}}),
                   Move(rig::kGun.name, {{0, rig::kGun.rest},
                                         {f, rig::kGun.rest},
                                         {f + 0.015f, rig::kGun.rest + Vec3{-0.04f, 0.01f, 0}},
                                         {kShot, rig::kGun.rest}}),
                   Turn(rig::kPawFront.joint.name, {{0, 85}}),
                   Turn(rig::kPawBack.joint.name, {{0, 75}}),
                   Turn(rig::kBody.name, {{0, -4}, {f, -4}, {f + 0.015f, 2}, {kShot, -4}}),
                   Turn(rig::kTail.joint.name, {{0, -20}})})};
}

// An overarm throw: the paw winds back over the shoulder and lets go high in front.
AnimationState Throw() {
    // The paw travels one way through a full circle. Ending at -360 instead of 0 carries it on
    // round rather than swinging it back, and looks the same as the 0 from which other clips
    // start. The held prop is gone at 0.4 s, the moment of GrenadeAttack, so it is not seen in the
    // paw after the release.
    const float t = kThrowRelease;
    return {"Cat_Grenade",
            kThrow,
            false,
            {{t, "GrenadeAttack"}, {kThrow, "EndAnimation"}},
            Posed({Fade(rig::kHeldPath, {{0, 1}, {t - 0.01f, 1}, {t, 0}}),
                   Turn(rig::kPawFront.joint.name,
                        {{0, 0}, {0.3f, -150}, {t, -210}, {0.55f, -270}, {kThrow, -360}}),
                   Turn(rig::kBody.name, {{0, 0}, {0.3f, 12}, {t, -12}, {kThrow, 0}}),
                   Turn(rig::kTail.joint.name, {{0, 0}, {0.3f, -20}, {0.5f, 20}, {kThrow, 0}}),
                   Move(rig::kHead.name, {{0, Head(0, 0)},
                                          {0.3f, Head(-0.04f, 0)},
                                          {t, Head(0.05f, -0.02f)},
                                          {kThrow, Head(0, 0)}})})};
}

// The spray: the can held out, the jet sputters, reaches its length by the first burn and dies
// down at the end.
AnimationState Spray() {
    // The jet has only a scale track here; nothing in the clip shows or hides it. After reaching
    // full size at 0.9 s it flickers by small changes on both axes, such as 0.95 by 1.12 at 1.2 s
    // and 1 by 0.9 at 1.5 s. Paws, body and head repeat their value at 0.15 and 2.35 s to hold the
    // pose between them, then return to rest by End_Flame.
    return {"Cat_Flame",
            kFlame,
            false,
            {{kFlame, "End_Flame"}},
            Posed({Turn(rig::kPawFront.joint.name, {{0, 0}, {0.15f, 90}, {2.35f, 90}, {kFlame, 0}}),
                   Turn(rig::kPawBack.joint.name, {{0, 0}, {0.15f, 40}, {2.35f, 40}, {kFlame, 0}}),
                   Grow(rig::kFlame.joint.name, {{0, {0.1f, 0.5f, 1}},
                                                 {0.5f, {0.3f, 0.8f, 1}},
                                                 {kJetFull, {1, 1, 1}},
                                                 {1.2f, {0.95f, 1.12f, 1}},
                                                 {1.5f, {1, 0.9f, 1}},
                                                 {1.8f, {0.97f, 1.1f, 1}},
                                                 {2.1f, {1, 0.95f, 1}},
                                                 {2.3f, {1, 1, 1}},
                                                 {kFlame, {0.15f, 0.5f, 1}}}),
                   Turn(rig::kBody.name, {{0, 0}, {0.15f, 6}, {2.35f, 6}, {kFlame, 0}}),
                   Turn(rig::kTail.joint.name, {{0, 0}, {0.5f, 25}, {1.5f, 10}, {kFlame, 0}}),
                   Move(rig::kHead.name, {{0, Head(0, 0)},
                                          {0.15f, Head(-0.03f, 0)},
                                          {2.35f, Head(-0.03f, 0)},
                                          {kFlame, Head(0, 0)}})})};
}

// Leaning back on the rope, walking backwards with the hero in tow; its legs player steps.
AnimationState Drag() {
    // A loop without events, so the clip itself gives no sign of an end. This is the one clip that
    // shows the rope; the rest track hides it in the others. The paws pull in turn, one going from
    // 80 to 74 degrees while the other goes from 76 to 82.
    return {"Car_Drag",
            kDrag,
            true,
            {},
            Posed({Fade(rig::kRopeLine, {{0, 1}}), Turn(rig::kBody.name, {{0, 14}}),
                   Turn(rig::kPawFront.joint.name, {{0, 80}, {kDrag / 2, 74}, {kDrag, 80}}),
                   Turn(rig::kPawBack.joint.name, {{0, 76}, {kDrag / 2, 82}, {kDrag, 76}}),
                   Turn(rig::kTail.joint.name, {{0, -25}}),
                   Move(rig::kHead.name, {{0, Head(-0.06f, -0.03f)}})})};
}

// One dance figure: hips sway, paws up in turn, a hop of the head; it turns round at the end.
AnimationState Dance() {
    // A quarter of the figure, 0.2 s. The front paw is up at q, while the back paw is held at 0 by
    // its second key until 2 * q and is up at 3 * q, as the hips reach the other side. Without
    // that second key the back paw would start to rise together with the front one.
    const float q = kDance / 4;
    auto tracks = Stride(rig::kLegFrontPath, rig::kLegBackPath, kDance, 15);
    tracks.push_back(Turn(rig::kBody.name, {{0, 0}, {q, 10}, {3 * q, -10}, {kDance, 0}}));
    tracks.push_back(
        Turn(rig::kPawFront.joint.name, {{0, 0}, {q, 170}, {2 * q, 150}, {kDance, 0}}));
    tracks.push_back(
        Turn(rig::kPawBack.joint.name, {{0, 0}, {2 * q, 0}, {3 * q, -170}, {kDance, 0}}));
    tracks.push_back(Turn(rig::kTail.joint.name, {{0, 0}, {q, 30}, {3 * q, -30}, {kDance, 0}}));
    tracks.push_back(
        Move(rig::kHead.name, {{0, Head(0, 0)}, {2 * q, Head(0, 0.05f)}, {kDance, Head(0, 0)}}));
    return {"Cat_Dance_1", kDance, true, {{kDance, "EndDance"}}, Posed(std::move(tracks))};
}

// The default is given by name, so it has to match a state in the list letter for letter; the
// order of the list does not decide it. A new clip function has no effect until it is added here.
AnimatorController BuildCat() {
    AnimatorController c;
    c.name = "Cat";
    c.defaultState = "Cat_Idle";
    c.states = {Idle(), Swipe(), Run(), Claw(), Shot(), Throw(), Spray(), Drag(), Dance()};
    return c;
}

AnimatorController BuildLegs() {
    AnimatorController c;
    c.name = "Cat_Legs";
    c.defaultState = "Cat_Legs_Step";
    // The legs' tracks use bare joint names where the body's clips use longer paths, so this
    // controller belongs on an animator closer to the legs. Posed is left out: its rest tracks are
    // for parts named from the cat's own object.
    c.states = {{"Cat_Legs_Step",
                 kLegsStep,
                 true,
                 {},
                 Stride(rig::kLegFront.joint.name, rig::kLegBack.joint.name, kLegsStep, 25)}};
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> CatClips() {
    // Built on the first call, once even if several threads arrive together, and the same pointer
    // is returned from then on. The table is const and shared, so nothing that belongs to one
    // playing cat can be kept in it.
    static const auto clips = std::make_shared<const AnimatorController>(BuildCat());
    return clips;
}

std::shared_ptr<const AnimatorController> CatLegsClips() {
    static const auto clips = std::make_shared<const AnimatorController>(BuildLegs());
    return clips;
}

}  // namespace content
