/*
 * Times the enabled sources and gives the backend a snapshot of their channels. Sources move
 * first, so the snapshot holds this frame's positions. The list holds plain pointers and relies on
 * sources adding themselves when enabled and removing themselves when disabled.
 */
#include "platform/AudioSystem.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace platform {

void AudioSystem::Advance(float realDeltaTime) {
    for (AudioSource* source : sources_)
        if (!source->gameObject->IsDestroyed()) source->Advance(realDeltaTime);
    if (!backend_) return;
    std::vector<AudioChannel> channels = Channels();
    // Muting touches only the snapshot, so each source keeps its own volume.
    if (muted)
        for (AudioChannel& c : channels) c.volume = 0;
    backend_->Submit(channels);
}

std::vector<AudioChannel> AudioSystem::Channels() const {
    std::vector<AudioChannel> channels;
    channels.reserve(sources_.size());
    for (const AudioSource* s : sources_) {
        // A destroyed object falls silent at once, not when it is swept at the end of the frame.
        if (s->gameObject->IsDestroyed()) continue;
        // The generation fills the upper 32 bits and the slot the lower: generation 2 and slot 5
        // give 0x200000005.
        channels.push_back({(uint64_t{s->Generation()} << 32) | s->Slot(), s->PlayCount(),
                            s->gameObject->name, s->Clip(), s->IsPlaying(), s->IsPaused(), s->loop,
                            s->Volume(), s->PlaybackTime()});
    }
    return channels;
}

void AudioSystem::Add(AudioSource* source) {
    // A source listed twice would advance twice a frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    std::erase(sources_, source);
}

}  // namespace platform
