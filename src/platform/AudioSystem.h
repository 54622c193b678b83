#pragma once
#include <memory>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"

namespace platform {

class AudioSource;

// The enabled sources and the clip library. Without a backend the channels are kept and timed
// headless; a real mixer plugs in through SetBackend.
class AudioSystem {
public:
    AudioClips clips;
    bool muted = false;  // the backend hears every channel at volume 0; they all keep time

    // Once a frame with real time: moves every channel on, then hands the list to the backend.
    void Advance(float realDeltaTime);
    // In the order the sources were enabled.
    std::vector<AudioChannel> Channels() const;

    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    AudioBackend* Backend() const { return backend_.get(); }

    void Add(AudioSource* source);
    void Remove(AudioSource* source);

private:
    std::vector<AudioSource*> sources_;
    std::unique_ptr<AudioBackend> backend_;  // declared after the clips: it goes first
};

}  // namespace platform
