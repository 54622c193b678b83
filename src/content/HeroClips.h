#pragma once
#include <memory>

#include "platform/Animator.h"

// The hero's animation states with their lengths and events, shared by every hero figure.
namespace content {

std::shared_ptr<const platform::AnimatorController> HeroClips();
// The separate legs player that steps while the hero closes in.
std::shared_ptr<const platform::AnimatorController> HeroLegsClips();

}  // namespace content
