/*
 * Generates the enemies' animation states in code from a pose: type name, tempo, head position and
 * whether it goes on all fours. The tempo picks clip lengths and the strike moment, and the
 * keyframes are mostly worked out as fractions of these, so one recipe fits quick and heavy
 * fighters alike. Clip adds the closing event and hands the moving tracks to Posed together with a
 * rest pose, and Striking adds the hit event to attacks. The public functions choose a set of
 * states and wrap it in a controller whose default is the first state, so list order matters.
 */
#include "content/EnemyClips.h"

#include <utility>

#include "content/EnemyTracks.h"

using platform::AnimationState;
using platform::AnimationTrack;
using platform::AnimatorController;
using platform::Vec3;

namespace content {
namespace {

using namespace tracks;

// Whole frames at 60 fps. Idles are whole tenths and attacks end on .x5, so in an unbroken rhythm
// no clip end ties with an attack delay (1.5, 1.6 ... 2, 4, 9 s): no frame-to-frame wobble.
constexpr EnemyClipTiming kQuick{0.50f, 0.25f, 0.55f, 0.25f};
// Values are idle, hit, attack and strike. A new tempo needs well over 0.1 s between strike and
// attack end, since the attack keys add 0.1 s after the strike and start bringing the held object
// back 0.1 s before the end. Here these fall at 0.45 and 0.55 in a 0.65 s clip.
constexpr EnemyClipTiming kSteady{0.50f, 0.30f, 0.65f, 0.35f};
constexpr EnemyClipTiming kHeavy{0.60f, 0.35f, 0.85f, 0.50f};
constexpr EnemyClipTiming kBoss{0.80f, 0.40f, 1.05f, 0.65f};

constexpr float kScratch = 0.25f;
constexpr float kRun = 0.3f;    // one bound of a running dog
constexpr float kSleep = 1.2f;  // one breath of a sleeping worm
constexpr float kWakeUp = 0.8f;
constexpr float kFrame = 1.0f / 60;

// Paths of child objects below the enemy; the tracks find their targets by these, so the objects
// must carry the same names.
constexpr const char* kFigure = "Figure";
constexpr const char* kHead = "Figure/Head";
constexpr const char* kHeld = "Figure/Held";
constexpr const char* kZzz = "Zzz";  // on the enemy itself, so the squash leaves it alone

const Vec3 kOne{1, 1, 1};
const Vec3 kAsleep{1.15f, 0.5f, 1};
const Vec3 kZzzAt{0.3f, 0.75f, 0};

Vec3 Plus(Vec3 a, float dx, float dy) {
    return a + Vec3{dx, dy, 0};
}

// The neutral pose, one key at time 0 per track: figure upright at its origin and unscaled, head
// at its rest point, held object shown, Zzz hidden. Clips pass it to Posed next to their own
// tracks.
std::vector<AnimationTrack> Rest(const EnemyPose& p) {
    return {Move(kFigure, {{0, {}}}),       Turn(kFigure, {{0, 0}}), Scale(kFigure, {{0, kOne}}),
            Move(kHead, {{0, p.headRest}}), Fade(kHeld, {{0, 1}}),   Fade(kZzz, {{0, 0}})};
}

AnimationState Clip(const EnemyPose& p, const std::string& suffix, float length, bool loop,
                    std::vector<AnimationTrack> own) {
    return {
        p.type + suffix, length, loop, {{length, "EndAnimation"}}, Posed(std::move(own), Rest(p))};
}

AnimationState Striking(AnimationState clip, float strike) {
    // Put in front so the events stay in time order: a quick attack has Attack at 0.25 and then
    // EndAnimation at 0.55.
    clip.events.insert(clip.events.begin(), {strike, "Attack"});
    return clip;
}

// Breathing: a little squash and the head nodding.
AnimationState Idle(const EnemyPose& p, const std::string& suffix, float lean = 0) {
    // First and last keys are equal in all three tracks, so the loop closes without a jump. A
    // beast also rocks by 3 at the midpoint; others hold the given lean.
    float l = TimingOf(p.tempo).idle;
    float rock = p.beast ? 3 : 0;
    return Clip(
        p, suffix, l, true,
        {Scale(kFigure, {{0, kOne}, {l / 2, {1.03f, 0.97f, 1}}, {l, kOne}}),
         Turn(kFigure, {{0, lean}, {l / 2, lean + rock}, {l, lean}}),
         Move(kHead, {{0, p.headRest}, {l / 2, Plus(p.headRest, 0, -0.03f)}, {l, p.headRest}})});
}

// Rocked back by the blow.
AnimationState Hit(const EnemyPose& p, const std::string& suffix) {
    float l = TimingOf(p.tempo).hit;
    // The blow peaks early and the recovery takes the remaining 70 percent: for a 0.30 s hit the
    // peak is at 0.09 s. Positive x is backwards, the opposite of the attack's lunge.
    float t = l * 0.3f;
    return Clip(
        p, suffix, l, false,
        {Turn(kFigure, {{0, 0}, {t, p.beast ? -6.0f : -9.0f}, {l, 0}}),
         Move(kFigure, {{0, {}}, {t, {0.12f, 0, 0}}, {l, {}}}),
         Move(kHead, {{0, p.headRest}, {t, Plus(p.headRest, 0.06f, 0.02f)}, {l, p.headRest}})});
}

// Wound up back, thrown forward at the strike, back to guard. `reach` is the lunge, `lean` the
// forward lean at the strike.
AnimationState Attack(const EnemyPose& p, const std::string& suffix, float reach, float lean) {
    EnemyClipTiming t = TimingOf(p.tempo);
    // The wind-up ends at 70 percent of the strike time, and the follow-through lasts 0.1 s beyond
    // it. With the quick tempo the keys fall at 0.175, 0.25, 0.35 and 0.55.
    float l = t.attack, s = t.strike, w = s * 0.7f, after = s + 0.1f;
    AnimationState clip =
        Clip(p, suffix, l, false,
             {Turn(kFigure, {{0, 0}, {w, -7}, {s, lean}, {after, lean * 0.7f}, {l, 0}}),
              Move(kFigure, {{0, {}},
                             {w, {0.08f, 0, 0}},
                             {s, {-reach, 0, 0}},
                             {after, {-reach * 0.7f, 0, 0}},
                             {l, {}}}),
              Move(kHead, {{0, p.headRest}, {s, Plus(p.headRest, -0.08f, 0)}, {l, p.headRest}}),
              Fade(kHeld, {{0, 1}, {s, 1}, {s + kFrame, 0}, {l - 0.1f, 0}, {l, 1}})});
    // The held object stays in view up to the strike, is gone one frame later and fades back in
    // over the last 0.1 s. With the quick tempo it is away from about 0.267 to 0.45, ready for the
    // next throw.
    return Striking(std::move(clip), s);
}

AnimationState StandardAttack(const EnemyPose& p, const std::string& suffix) {
    // A beast lunges further and leans less, 0.45 and 8 against 0.3 and 12.
    return p.beast ? Attack(p, suffix, 0.45f, 8) : Attack(p, suffix, 0.3f, 12);
}

// The head lifted off with both hands over the shoulder and hurled at the strike.
AnimationState HeadAttack(const EnemyPose& p) {
    EnemyClipTiming t = TimingOf(p.tempo);
    float l = t.attack, s = t.strike, w = s * 0.7f;
    AnimationState clip = Clip(p, "_HeadAttack", l, false,
                               {Turn(kFigure, {{0, 0}, {w, -12}, {s, 10}, {l, 0}}),
                                Move(kHead, {{0, p.headRest},
                                             {w, Plus(p.headRest, 0.25f, 0.35f)},
                                             {s, Plus(p.headRest, -0.3f, 0.2f)},
                                             {l, p.headRest}})});
    // The Attack event falls on the key where the head is furthest forward; from there the
    // figure's own head glides back to its rest point by the end.
    return Striking(std::move(clip), s);
}

// Bends right down to set the baby on the ground.
AnimationState PutDown(const EnemyPose& p) {
    EnemyClipTiming t = TimingOf(p.tempo);
    float l = t.attack, s = t.strike;
    // Takes the name of the standard attack, which SisterClips leaves out of its list. The bend is
    // held for 0.1 s after the strike before rising.
    AnimationState clip = Clip(p, "_Attack", l, false,
                               {Turn(kFigure, {{0, 0}, {s, 28}, {s + 0.1f, 28}, {l, 0}}),
                                Move(kFigure, {{0, {}}, {s, {-0.1f, 0, 0}}, {l, {}}})});
    return Striking(std::move(clip), s);
}

// Two quick slaps, the second one landing.
AnimationState Slaps(const EnemyPose& p) {
    EnemyClipTiming t = TimingOf(p.tempo);
    float l = t.attack, s = t.strike, first = s * 0.5f;
    AnimationState clip = Clip(
        p, "2_Attack", l, false,
        {Turn(kFigure, {{0, 4}, {first, 12}, {s * 0.75f, 2}, {s, 14}, {l, 4}}),
         Move(kFigure,
              {{0, {}}, {first, {-0.25f, 0, 0}}, {s * 0.75f, {}}, {s, {-0.35f, 0, 0}}, {l, {}}})});
    // The first slap is movement only: with a strike at 0.35 it lands at 0.175, the arm draws back
    // by about 0.26, and the single Attack event goes with the second.
    return Striking(std::move(clip), s);
}

AnimationState Run(const EnemyPose& p) {
    return Clip(
        p, "_Run", kRun, true,
        {Move(kFigure, {{0, {}}, {kRun / 2, {0, 0.15f, 0}}, {kRun, {}}}),
         Turn(kFigure, {{0, 6}, {kRun / 2, -6}, {kRun, 6}}),
         Move(kHead,
              {{0, p.headRest}, {kRun / 2, Plus(p.headRest, -0.04f, 0.03f)}, {kRun, p.headRest}})});
}

// Curled up, breathing slowly; no decision is taken until it wakes.
AnimationState Sleep(const EnemyPose& p) {
    // Built directly because Clip would add an EndAnimation event. The Zzz drifts up and fades to
    // 0.3, then the loop starts it again at full strength from its first place.
    return {
        p.type + "_Stop",
        kSleep,
        true,
        {},
        Posed({Scale(kFigure, {{0, kAsleep}, {kSleep / 2, {1.18f, 0.46f, 1}}, {kSleep, kAsleep}}),
               Fade(kZzz, {{0, 1}, {kSleep * 0.8f, 1}, {kSleep, 0.3f}}),
               Move(kZzz, {{0, kZzzAt}, {kSleep, Plus(kZzzAt, 0.15f, 0.35f)}})},
              Rest(p))};
}

AnimationState WakeUp(const EnemyPose& p) {
    // Starts from the same squash that the sleep loop begins and ends with, so waking does not
    // jump; it then overshoots to 1.25 in height before settling.
    AnimationState clip = Clip(p, "", kWakeUp, false,
                               {Scale(kFigure, {{0, kAsleep},
                                                {0.35f, {0.9f, 1.25f, 1}},
                                                {0.55f, {1.05f, 0.95f, 1}},
                                                {kWakeUp, kOne}})});
    // Replaces the name Clip made from the type, so this state is called the same whatever the
    // pose's type is.
    clip.name = "Worm_Wakeup";
    return clip;
}

Clips Controller(const EnemyPose& p, std::vector<AnimationState> states) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = p.type;
    controller->states = std::move(states);
    // Read from the controller because the list has just been moved there. The list must not be
    // empty, since front() on an empty vector is undefined.
    controller->defaultState = controller->states.front().name;
    return controller;
}

std::vector<AnimationState> Standard(const EnemyPose& p) {
    return {Idle(p, "_Idle"), Hit(p, "_Hit"), StandardAttack(p, "_Attack")};
}

}  // namespace

// Steady leaves the switch and shares the final return, which also covers a value outside the
// enum.
EnemyClipTiming TimingOf(EnemyTempo tempo) {
    switch (tempo) {
        case EnemyTempo::Quick:
            return kQuick;
        case EnemyTempo::Heavy:
            return kHeavy;
        case EnemyTempo::Boss:
            return kBoss;
        case EnemyTempo::Steady:
            break;
    }
    return kSteady;
}

Clips EnemyClips(const EnemyPose& pose) {
    return Controller(pose, Standard(pose));
}

Clips DualAttackClips(const EnemyPose& pose) {
    auto states = Standard(pose);
    states.push_back(HeadAttack(pose));
    return Controller(pose, std::move(states));
}

Clips SisterClips(const EnemyPose& pose) {
    return Controller(pose, {Idle(pose, "_Idle"), Hit(pose, "_Hit"), PutDown(pose),
                             Idle(pose, "2_Idle", 5), Hit(pose, "2_Hit"), Slaps(pose)});
}

Clips WormClips(const EnemyPose& pose) {
    auto states = Standard(pose);
    // Placed first so that it becomes the default state and a worm starts asleep; appended, it
    // would leave the idle as default.
    states.insert(states.begin(), Sleep(pose));
    states.push_back(WakeUp(pose));
    return Controller(pose, std::move(states));
}

Clips DogClips(const EnemyPose& pose) {
    auto states = Standard(pose);
    // Appended, so the idle stays the default state.
    states.push_back(Run(pose));
    return Controller(pose, std::move(states));
}

Clips ClawsClips() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Claws";
    // A state without tracks: it just runs for 0.25 s and then raises Free.
    controller->states = {{"Claws_Scratch", kScratch, false, {{kScratch, "Free"}}}};
    return controller;
}

}  // namespace content
