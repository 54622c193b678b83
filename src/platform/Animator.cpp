/*
 * Moves an animator through its clip, fires the events it passes and poses the parts its tracks
 * name. The playback lives in the engine's list while the player is enabled and in the player
 * otherwise, so the code reaches it through Live. Advance runs Step, then ApplyTracks, then works
 * out how long the list may move the time by itself. Event handlers can restart, disable or add
 * players midway, which is why state is written before events fire and looked up again afterwards.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/AnimationPlayers.h"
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
        // Keys at 0 and 2 sampled at 0.5 give t = 0.25. With keys at 0, 1, 1 and 2, time 1 skips
        // both earlier pairs and starts from the second key at 1, so doubled keys make a jump.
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
        case TrackProperty::Position:
            target.localPosition = k.value;
            break;
        case TrackProperty::Rotation:
            target.localRotation = k.value.x;
            break;
        case TrackProperty::Scale:
            target.localScale = k.value;
            break;
        case TrackProperty::Sprite:
            SetSprite(*target.gameObject, k.sprite);
            break;
        case TrackProperty::Alpha:
            SetAlpha(*target.gameObject, k.value.x);
            break;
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

void Animator::OnEnable() {
    GetEngine().animation.Add(this);
}

void Animator::OnDisable() {
    GetEngine().animation.Remove(this);
}

// The reference holds only until players are enabled, disabled or compacted: the list may
// reallocate, and a disabled player's playback moves to parked_. Fetch it again after running
// handlers.
Animator::Playback& Animator::Live() {
    return listed_ == kUnlisted ? parked_ : GetEngine().animation.At(listed_);
}

const Animator::Playback& Animator::Live() const {
    return listed_ == kUnlisted ? parked_ : GetEngine().animation.At(listed_);
}

void Animator::Play(const std::string& state) {
    const AnimationState* found = controller ? controller->Find(state) : nullptr;
    if (!found) {
        Log::Line("Animator on " + gameObject->name + " has no state " + state);
        return;
    }
    Restart(found);
}

void Animator::Play() {
    // A state already set keeps its time, so this resumes a disabled player where it stopped.
    if (!Live().state && controller) Rebind();
    SetEnabled(true);
}

void Animator::Rebind() {
    Restart(controller ? controller->Default() : nullptr);
}

void Animator::Restart(const AnimationState* state) {
    Playback& p = Live();
    p.state = state;
    p.time = 0;
    p.finished = false;
    // Drops the old clip's quiet time; otherwise the list could move the new clip past its first
    // events without calling the player.
    p.quietUntil = -1;
    // Counts restarts of the same state too, which comparing state pointers would miss.
    ++p.playCount;
}

// Content may hand the controller over after the player was made; until a state is played the
// default state is the current one.
const AnimationState* Animator::Current() const {
    if (const AnimationState* state = Live().state) return state;
    return controller ? controller->Default() : nullptr;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    const AnimationState* state = Current();
    return state ? state->name : none;
}

float Animator::NormalizedTime() const {
    const Playback& p = Live();
    // With no state, or a clip of zero length, the result is 1, which avoids dividing by zero.
    return p.state && p.state->length > 0 ? p.time / p.state->length : 1.0f;
}

// Returns false when a handler switched state, which ends this frame's events of the old clip.
// A handler may enable or disable players, which moves the playbacks: each is looked up anew.
bool Animator::FireWindow(float from, float to, bool includeEnd) {
    unsigned play = Live().playCount;
    const AnimationState* state = Live().state;
    for (const auto& e : state->events) {
        // The open end leaves an event exactly at `to` for the next window, so it fires once;
        // includeEnd takes it now because the clip stops or wraps there.
        bool inside = e.time >= from && (e.time < to || (includeEnd && e.time <= to));
        if (!inside) continue;
        // Indexed with the size read each time, since a handler may change the component list.
        for (size_t i = 0; i < gameObject->Components().size(); ++i)
            gameObject->Components()[i]->HandleEvent(e.function);
        if (Live().playCount != play || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    Playback& p = Live();
    // Adopts the default state here, so a controller assigned after enabling still starts.
    if (!p.state) p.state = Current();
    if (p.state && !p.finished && p.speed > 0 && deltaTime > 0) {
        Step(deltaTime * p.speed);
        ApplyTracks();
    }
    // Handlers may have moved the playback or changed its state, so the quiet time comes from a
    // fresh lookup.
    Playback& after = Live();
    after.quietUntil = QuietUntil(after);
}

void Animator::Step(float step) {
    Playback& p = Live();
    float length = p.state->length;
    if (!p.state->loop || length <= 0) {
        float to = p.time + step;
        bool ends = to >= length;
        if (ends) to = length;
        float from = p.time;
        // Time and finished are set before the events, so a handler that starts a state is not
        // overwritten afterwards.
        p.time = to;
        if (ends) p.finished = true;
        FireWindow(from, to, ends);
        return;
    }
    float from = p.time;
    float to = p.time + step;
    // Each pass plays out one lap. With length 1, time 0.8 and step 1.5, `to` is 2.3: the windows
    // are 0.8 to 1, 0 to 1, then 0 to 0.3, and the time ends at 0.3.
    while (to >= length) {
        Live().time = 0;
        if (!FireWindow(from, length, true)) return;
        from = 0;
        to -= length;
    }
    Live().time = to;
    FireWindow(from, to, false);
}

// Events are sorted by time, so the first at or after the current time is the next due.
float Animator::QuietUntil(const Playback& p) {
    // Tracks need posing on every advance, so such a clip is never quiet.
    if (!p.state || p.finished || !p.state->tracks.empty()) return -1;
    for (const AnimationEvent& e : p.state->events)
        if (e.time >= p.time) return std::min(e.time, p.state->length);
    return p.state->length;
}

// A part missing from this object is skipped, so one clip can serve a lighter variant.
void Animator::ResolveTrackTargets() {
    resolvedFor_ = Live().state;
    trackTargets_.clear();
    for (const AnimationTrack& track : resolvedFor_->tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        // A missing part still gets a null entry, which keeps the targets in step with the track
        // indices.
        trackTargets_.emplace_back(target ? target->gameObject : nullptr);
    }
}

void Animator::ApplyTracks() {
    const Playback& p = Live();
    const AnimationState* state = p.state;
    if (!state || state->tracks.empty()) return;
    // Paths are searched again only when the state differs from the last one resolved. If a
    // handler switched state during Step, the new state is posed in this same frame.
    if (resolvedFor_ != state) ResolveTrackTargets();
    for (size_t i = 0; i < state->tracks.size(); ++i) {
        const AnimationTrack& track = state->tracks[i];
        GameObject* target = trackTargets_[i].Get();
        if (target && !track.keys.empty()) Apply(track, target->transform, p.time);
    }
}

}  // namespace platform
