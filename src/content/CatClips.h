#pragma once
#include <memory>

#include "platform/Animator.h"

// The cat's animation states with their lengths and events.
namespace content {

std::shared_ptr<const platform::AnimatorController> CatClips();
// The separate legs player that steps while the cat closes in or walks to the fallen hero.
std::shared_ptr<const platform::AnimatorController> CatLegsClips();

}  // namespace content
