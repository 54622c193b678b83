#pragma once
#include <vector>

#include "platform/Animator.h"

namespace platform {

// The engine's enabled animation players, their playbacks side by side. A frame moves the time of
// a player that has nothing else to do (no event due, no end reached, nothing to pose) right here,
// with no call; the others advance themselves.
class AnimationPlayers {
public:
    void Add(Animator* animator);
    void Remove(Animator* animator);
    Animator::Playback& At(uint32_t index) { return list_[index]; }
    // Step 9 of the frame. Players enabled during the pass join it in the next frame; those
    // disabled are skipped.
    void Advance(float deltaTime);

private:
    void Compact();
    std::vector<Animator::Playback> list_;
    bool removed_ = false;
};

}  // namespace platform
