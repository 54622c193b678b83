#include "platform/Animator.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"

namespace platform {

Keyframe AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time >= b.time) continue;
        float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
        return {time, Lerp(a.value, b.value, t), a.sprite};
    }
    return keys.back();
}

namespace {

void SetAlpha(GameObject& target, float alpha) {
    if (auto* r = target.GetComponent<SpriteRenderer>())
        r->color.a = alpha;
    else if (auto* image = target.GetComponent<Image>())
        image->color.a = alpha;
}

void SetSprite(GameObject& target, Sprite* sprite) {
    if (auto* r = target.GetComponent<SpriteRenderer>())
        r->sprite = sprite;
    else if (auto* image = target.GetComponent<Image>())
        image->sprite = sprite;
}

void Apply(const AnimationTrack& track, Transform& target, float time) {
    Keyframe k = track.Sample(time);
    switch (track.property) {
        case TrackProperty::Position: target.localPosition = k.value; break;
        case TrackProperty::Rotation: target.localRotation = k.value.x; break;
        case TrackProperty::Scale: target.localScale = k.value; break;
        case TrackProperty::Sprite: SetSprite(*target.gameObject, k.sprite); break;
        case TrackProperty::Alpha: SetAlpha(*target.gameObject, k.value.x); break;
    }
}

}  // namespace

const AnimationState* AnimatorController::Find(const std::string& state) const {
    for (auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

const AnimationState* AnimatorController::Default() const {
    if (!defaultState.empty()) return Find(defaultState);
    return states.empty() ? nullptr : &states.front();
}

void Animator::OnEnable() { GetEngine().AddAnimator(this); }

void Animator::OnDisable() { GetEngine().RemoveAnimator(this); }

void Animator::Play(const std::string& state) {
    const AnimationState* found = controller ? controller->Find(state) : nullptr;
    if (!found) {
        Log::Line("Animator on " + gameObject->name + " has no state " + state);
        return;
    }
    state_ = found;
    time_ = 0;
    finished_ = false;
    ++playCount_;
}

void Animator::Play() {
    if (!state_ && controller) Rebind();
    SetEnabled(true);
}

void Animator::Rebind() {
    state_ = controller ? controller->Default() : nullptr;
    time_ = 0;
    finished_ = false;
    ++playCount_;
}

// Content may hand the controller over after the player was made; until a state is played the
// default state is the current one.
const AnimationState* Animator::Current() const {
    if (state_) return state_;
    return controller ? controller->Default() : nullptr;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    const AnimationState* state = Current();
    return state ? state->name : none;
}

float Animator::NormalizedTime() const {
    return state_ && state_->length > 0 ? time_ / state_->length : 1.0f;
}

// Returns false when a handler switched state, which ends this frame's events of the old clip.
bool Animator::FireWindow(float from, float to, bool includeEnd) {
    unsigned play = playCount_;
    const AnimationState* state = state_;
    for (const auto& e : state->events) {
        bool inside = e.time >= from && (e.time < to || (includeEnd && e.time <= to));
        if (!inside) continue;
        for (size_t i = 0; i < gameObject->Components().size(); ++i)
            gameObject->Components()[i]->HandleEvent(e.function);
        if (playCount_ != play || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!state_) state_ = Current();
    if (!state_ || finished_ || speed <= 0 || deltaTime <= 0) return;
    Step(deltaTime * speed);
    ApplyTracks();
}

void Animator::Step(float step) {
    float length = state_->length;
    if (!state_->loop || length <= 0) {
        float to = time_ + step;
        bool ends = to >= length;
        if (ends) to = length;
        float from = time_;
        time_ = to;
        if (ends) finished_ = true;
        FireWindow(from, to, ends);
        return;
    }
    float from = time_;
    float to = time_ + step;
    while (to >= length) {
        time_ = 0;
        if (!FireWindow(from, length, true)) return;
        from = 0;
        to -= length;
    }
    time_ = to;
    FireWindow(from, to, false);
}

// A part missing from this object is skipped, so one clip can serve a lighter variant.
void Animator::ResolveTrackTargets() {
    resolvedFor_ = state_;
    trackTargets_.clear();
    for (const AnimationTrack& track : state_->tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        trackTargets_.emplace_back(target ? target->gameObject : nullptr);
    }
}

void Animator::ApplyTracks() {
    if (state_->tracks.empty()) return;
    if (resolvedFor_ != state_) ResolveTrackTargets();
    for (size_t i = 0; i < state_->tracks.size(); ++i) {
        const AnimationTrack& track = state_->tracks[i];
        GameObject* target = trackTargets_[i].Get();
        if (target && !track.keys.empty()) Apply(track, target->transform, time_);
    }
}

}  // namespace platform
