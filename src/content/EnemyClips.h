#pragma once
#include <memory>
#include <string>

#include "platform/Animator.h"

// The enemies' clip tables: idle, hit and attack per type, and the claw scratch.
namespace content {

// How fast a type moves: light fighters swing sooner, big ones wind up longer.
enum class EnemyTempo { Quick, Steady, Heavy, Boss };

// Seconds; `strike` is the attack clip's hitting frame.
struct EnemyClipTiming {
    float idle;
    float hit;
    float attack;
    float strike;
};

EnemyClipTiming TimingOf(EnemyTempo tempo);

// type + "_Idle" (looping), type + "_Hit", type + "_Attack"; every clip ends in EndAnimation and
// the attack clip calls Attack at its strike.
std::shared_ptr<const platform::AnimatorController> EnemyClips(const std::string& type,
                                                                EnemyTempo tempo);

// "Claws_Scratch", ending in Free.
std::shared_ptr<const platform::AnimatorController> ClawsClips();

}  // namespace content
