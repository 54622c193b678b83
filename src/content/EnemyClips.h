#pragma once
#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Math.h"

// The enemies' clip tables, with the keyframe tracks that lean, lunge and bob their figures, and
// the claw scratch.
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

// Whose clips: the prefix, the tempo, where the head rests on the figure and whether the figure
// goes on all fours (it then rocks and lunges low rather than leaning).
struct EnemyPose {
    std::string type;
    EnemyTempo tempo;
    platform::Vec3 headRest;
    bool beast = false;
};

using Clips = std::shared_ptr<const platform::AnimatorController>;

// type + "_Idle" (looping), "_Hit" and "_Attack"; every clip ends in EndAnimation and the attack
// calls Attack at its strike. A thrower's held object ("Figure/Held") leaves the hand there.
Clips EnemyClips(const EnemyPose& pose);
// Also "_HeadAttack": the head lifted off and thrown at the strike.
Clips DualAttackClips(const EnemyPose& pose);
// Also the second set, type + "2_Idle", "2_Hit", "2_Attack"; the first attack bends down to put the
// baby on the ground.
Clips SisterClips(const EnemyPose& pose);
// Also "_Stop", curled up asleep with its Zzz and no EndAnimation, and "Worm_Wakeup".
Clips WormClips(const EnemyPose& pose);
// Also "_Run", a bounding loop.
Clips DogClips(const EnemyPose& pose);

// "Claws_Scratch", ending in Free.
Clips ClawsClips();

}  // namespace content
