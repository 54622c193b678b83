#include "content/HeroClips.h"

using platform::AnimationState;
using platform::AnimatorController;

namespace content {
namespace {

// Seconds; every time is a whole number of 60 fps frames. See docs/CONTENT.md, "Hero".
constexpr float kIdle = 0.4f;
constexpr float kRun = 0.4f;
constexpr float kPunch = 0.45f;
constexpr float kPunchSwing = 0.1f;
constexpr float kPunchHit = 0.2f;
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

AnimationState BattleLoop(const char* name, float length) {
    return {name, length, true, {{length, "EndAnimation"}}};
}

AnimationState Swing(const char* name, float length, float swing, float hit, const char* event) {
    return {name, length, false, {{swing, "Whoosh"}, {hit, event}, {length, "EndAnimation"}}};
}

AnimatorController BuildHero() {
    AnimatorController c;
    c.name = "Player";
    c.defaultState = "Player_Idle";
    c.states = {
        BattleLoop("Player_Idle", kIdle),
        BattleLoop("Player_Run", kRun),
        Swing("Player_Attack", kPunch, kPunchSwing, kPunchHit, "MeleAttack"),
        Swing("Player_Attack2", kHook, kHookSwing, kHookHit, "MeleAttack"),
        Swing("Player_LegAttack", kKick, kKickSwing, kKickHit, "Leg_Attack"),
        {"Player_Pistol", kShot, false, {{kShotFire, "Pistol_Attack"}, {kShot, "EndAnimation"}}},
        {"Player_DemoIdle", kDemoIdle, true, {}},
        {"Player_DemoCraft", kDance, false, {{kDance, "EndDance"}}},
        {"Player_Coffee",
         kCoffee,
         false,
         {{kCoffeeCup, "StartCoffeeAnimation"},
          {kCoffeeSip, "CoffeeFx"},
          {kCoffee, "StopCoffeeAnimation"}}},
        {"Death", kDeath, false, {}},
        {"Drag", kDrag, true, {}},
    };
    return c;
}

AnimatorController BuildLegs() {
    AnimatorController c;
    c.name = "Player_Legs";
    c.defaultState = "Legs_Step";
    c.states = {{"Legs_Step", kLegsStep, true, {}}};
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> HeroClips() {
    static const auto clips = std::make_shared<const AnimatorController>(BuildHero());
    return clips;
}

std::shared_ptr<const AnimatorController> HeroLegsClips() {
    static const auto clips = std::make_shared<const AnimatorController>(BuildLegs());
    return clips;
}

}  // namespace content
