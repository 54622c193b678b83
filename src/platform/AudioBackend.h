#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace platform {

// One channel as the frame left it: what the QA driver dumps and what a mixer plays from.
struct AudioChannel {
    uint64_t id = 0;     // unique for the life of the source, never reused
    uint32_t plays = 0;  // counts Play() calls, so a mixer tells a restart from playing on
    std::string owner;   // name of the source's object
    const AudioClip* clip = nullptr;
    bool playing = false;  // false while paused
    bool paused = false;
    bool loop = false;
    float volume = 1;
    float time = 0;  // seconds into the clip by the frame clock
};

// A real mixer. At the end of every frame, on the main thread, the audio system hands it the
// whole channel list; the mixer copies it under its own lock and its callback mixes from that
// copy until the next frame. A channel missing from the list has gone. Clip pointers stay valid
// while the audio system lives, and the backend is released before the clips.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Submit(const std::vector<AudioChannel>& channels) = 0;
};

}  // namespace platform
