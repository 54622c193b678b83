/*
 * Keeps the state and position of one sound channel by the frame clock. Enabling registers it with
 * the audio system, whose Advance then drives it; disabling stops and unregisters it.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioSystem.h"
#include "platform/Engine.h"

namespace platform {

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++plays_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    // Pausing a stopped channel leaves it unpaused.
    paused_ = playing_;
}
void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::OnEnable() {
    GetEngine().audio->Add(this);
}

void AudioSource::OnDisable() {
    Stop();
    GetEngine().audio->Remove(this);
}

void AudioSource::Advance(float realDeltaTime) {
    if (!IsPlaying()) return;
    time_ += realDeltaTime;
    if (time_ < clip_->length) return;
    // The overshoot is kept: a 2 s loop reaching 2.5 goes on at 0.5. A loop of zero length stops
    // instead, as fmod by zero gives NaN.
    if (loop && clip_->length > 0)
        time_ = std::fmod(time_, clip_->length);
    else
        Stop();
}

}  // namespace platform
