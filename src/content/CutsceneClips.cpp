#include "content/CutsceneClips.h"

using platform::AnimationState;
using platform::AnimatorController;

namespace content::clips {
namespace {

Clips Make(const char* name, std::vector<AnimationState> states) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    controller->states = std::move(states);
    return controller;
}

// The scene opens dark: the fade into it is clear at 1.4 s. The hero runs in until 2.4 s and
// steps into place until 3.6 s.
AnimationState RunIn(std::vector<platform::AnimationEvent> events) {
    return {"Run", 3.6f, false, std::move(events)};
}

}  // namespace

// Three shots, four seconds each; the continue button skips at any time.
Clips Intro() {
    static Clips c =
        Make("Intro", {{"Intro", 12.0f, false, {{4.0f, "Next_Shot"}, {8.0f, "Next_Shot"}}}});
    return c;
}

Clips Cutscene0() {
    static Clips c = Make("Cutscene_0", {
                                            RunIn({{2.4f, "InitStep"}, {3.6f, "StopStep"}}),
                                            {"OpenBox", 1.5f, false, {{1.5f, "End_Scene_2"}}},
                                            {"Cat", 1.5f, false, {{1.5f, "End_Scene_3"}}},
                                            {"Meeting", 2.0f, false, {{2.0f, "End_Scene_4"}}},
                                            {"Alien", 2.0f, false, {{2.0f, "End_Scene_5"}}},
                                        });
    return c;
}

Clips Cutscene1() {
    static Clips c = Make("Cutscene_1", {
                                            RunIn({{2.4f, "InitStep"}, {3.6f, "End_Scene_0"}}),
                                            {"Pistol", 2.0f, false, {{2.0f, "End_Scene_2"}}},
                                            {"ZombieAttack", 2.0f, false, {{2.0f, "End_Scene_3"}}},
                                        });
    return c;
}

Clips Reward() {
    static Clips c = Make("Reward", {{"Reward", 2.0f, true, {}}});
    return c;
}

Clips Final() {
    static Clips c =
        Make("Final", {
                          RunIn({{2.4f, "InitStep"}, {3.2f, "StopStep"}, {3.6f, "End_Scene_0"}}),
                          {"StartCar", 2.5f, false, {{2.5f, "End_Scene_2"}}},
                          {"Final", 1.0f, true, {}},
                      });
    return c;
}

Clips Hero() {
    static Clips c =
        Make("CutsceneHero", {{"Player_Run", 0.5f, true, {}}, {"Player_Idle", 1.0f, true, {}}});
    return c;
}

Clips HeroLegs() {
    static Clips c = Make("CutsceneHeroLegs", {{"Step", 0.4f, true, {}}});
    return c;
}

// The screw turns out for half a second and then asks the cover to check.
Clips Screw() {
    static Clips c = Make("Screw", {{"Unscrew", 0.5f, false, {{0.5f, "Check"}}}});
    return c;
}

Clips Cover() {
    static Clips c = Make("Cover", {{"Open", 0.5f, false, {}}});
    return c;
}

}  // namespace content::clips
