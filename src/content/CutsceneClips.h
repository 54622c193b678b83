#pragma once
#include <memory>

#include "platform/Animator.h"

// The animation states of the cutscenes: lengths and where their events fall.
namespace content::clips {

using Clips = std::shared_ptr<const platform::AnimatorController>;

Clips Intro();
Clips Cutscene0();
Clips Cutscene1();
Clips Reward();
Clips Final();
Clips Hero();
Clips HeroLegs();
Clips Screw();
Clips Cover();

}  // namespace content::clips
