#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform::sdl {

// Mixes every channel's clip (PcmSamples in the clip's sample slot) at its volume into the
// output. Each channel's play position runs on the output's own clock, starting from the
// channel's time and starting again whenever its play count moves; volume changes, stops and
// restarts ramp over a few milliseconds so nothing clicks.
class SdlAudioMixer : public AudioBackend {
public:
    static constexpr int kRate = 44100;

    // A mixer on the default output device, or null (logged once) when none opens.
    static std::unique_ptr<SdlAudioMixer> Open();
    SdlAudioMixer() = default;  // unattached: Mix is driven by hand
    ~SdlAudioMixer() override;

    void Submit(const std::vector<AudioChannel>& channels) override;
    // Fills `frames` stereo frames, left and right interleaved; the device callback's work.
    void Mix(float* out, int frames);

private:
    struct Voice {
        uint64_t id = 0;  // 0: an old sound fading out
        uint32_t plays = 0;
        const AudioClip* clip = nullptr;
        bool loop = false;
        double position = 0;  // frames into the clip
        float gain = 0;       // ramps towards the channel's volume
        float target = 0;
        bool advancing = false;
    };
    void Sync();
    Voice& VoiceFor(const AudioChannel& channel);
    static void Restart(Voice& voice, const AudioChannel& channel, std::vector<Voice>& fading);
    static float Next(Voice& voice);

    std::mutex mutex_;
    std::vector<AudioChannel> channels_;
    std::vector<Voice> voices_;
    std::vector<float> mono_;
    uint32_t device_ = 0;
};

}  // namespace platform::sdl
