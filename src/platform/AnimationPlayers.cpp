#include "platform/AnimationPlayers.h"

namespace platform {

// Each player knows its place in the list, so coming and going costs the same with 10 or 10k.
void AnimationPlayers::Add(Animator* animator) {
    if (animator->listed_ != Animator::kUnlisted) return;
    animator->listed_ = static_cast<uint32_t>(list_.size());
    list_.push_back(animator->parked_);
    list_.back().owner = animator;
}

void AnimationPlayers::Remove(Animator* animator) {
    if (animator->listed_ == Animator::kUnlisted) return;
    Animator::Playback& playback = list_[animator->listed_];
    animator->parked_ = playback;
    playback.owner = nullptr;
    animator->listed_ = Animator::kUnlisted;
    removed_ = true;
}

// The list may grow while a player's events run, so no playback is held across its advance.
void AnimationPlayers::Advance(float deltaTime) {
    size_t count = list_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator::Playback& p = list_[i];
        if (!p.owner) continue;
        float to = p.time + deltaTime * p.speed;
        if (deltaTime > 0 && p.speed > 0 && to < p.quietUntil)
            p.time = to;
        else
            p.owner->Advance(deltaTime);
    }
    if (removed_) Compact();
}

void AnimationPlayers::Compact() {
    removed_ = false;
    size_t kept = 0;
    for (Animator::Playback& p : list_)
        if (p.owner) {
            p.owner->listed_ = static_cast<uint32_t>(kept);
            list_[kept++] = p;
        }
    list_.resize(kept);
}

}  // namespace platform
