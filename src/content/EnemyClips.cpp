#include "content/EnemyClips.h"

#include <utility>

namespace content {
namespace {

using platform::AnimationState;
using platform::AnimatorController;

// Whole frames at 60 fps. Idles are whole tenths and attacks end on .x5, so in an unbroken rhythm
// no clip end ties with an attack delay (1.5, 1.6 ... 2, 4, 9 s): no frame-to-frame wobble.
constexpr EnemyClipTiming kQuick{0.50f, 0.25f, 0.55f, 0.25f};
constexpr EnemyClipTiming kSteady{0.50f, 0.30f, 0.65f, 0.35f};
constexpr EnemyClipTiming kHeavy{0.60f, 0.35f, 0.85f, 0.50f};
constexpr EnemyClipTiming kBoss{0.80f, 0.40f, 1.05f, 0.65f};

constexpr float kScratch = 0.25f;

AnimationState Clip(std::string name, float length, bool loop) {
    return {std::move(name), length, loop, {{length, "EndAnimation"}}};
}

}  // namespace

EnemyClipTiming TimingOf(EnemyTempo tempo) {
    switch (tempo) {
        case EnemyTempo::Quick: return kQuick;
        case EnemyTempo::Heavy: return kHeavy;
        case EnemyTempo::Boss: return kBoss;
        case EnemyTempo::Steady: break;
    }
    return kSteady;
}

std::shared_ptr<const AnimatorController> EnemyClips(const std::string& type, EnemyTempo tempo) {
    EnemyClipTiming t = TimingOf(tempo);
    AnimationState attack = Clip(type + "_Attack", t.attack, false);
    attack.events.insert(attack.events.begin(), {t.strike, "Attack"});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = type;
    controller->states = {Clip(type + "_Idle", t.idle, true), Clip(type + "_Hit", t.hit, false),
                          std::move(attack)};
    controller->defaultState = type + "_Idle";
    return controller;
}

std::shared_ptr<const AnimatorController> ClawsClips() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Claws";
    controller->states = {{"Claws_Scratch", kScratch, false, {{kScratch, "Free"}}}};
    return controller;
}

}  // namespace content
