#pragma once
#include <cstdint>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace platform {

// One sound channel on an object. It plays while its object is active and it is enabled;
// switching it off stops it. Time runs on real frames, so sound goes on while the game is paused.
class AudioSource : public Component {
public:
    bool loop = false;

    // Changing the clip stops the channel.
    void SetClip(const AudioClip* clip);
    const AudioClip* Clip() const { return clip_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float Volume() const { return volume_; }

    void Play();  // from the start; does nothing without a clip
    void Stop();  // and rewinds
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    float PlaybackTime() const { return time_; }
    uint32_t PlayCount() const { return plays_; }

    void OnEnable() override;
    void OnDisable() override;
    // Called by the audio system once a frame with real time.
    void Advance(float realDeltaTime);

private:
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    float time_ = 0;
    uint32_t plays_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace platform
