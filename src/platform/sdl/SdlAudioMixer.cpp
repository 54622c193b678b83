/*
 * Plays the game's channels through an SDL audio device. Submit replaces the channel list on the
 * caller's thread, and the device's thread runs Callback and so Mix, which first matches its
 * voices to that list and then sums them into one mono buffer for both ears. One mutex guards the
 * list and the voices, so a Submit waits while a buffer is being mixed.
 */
#include "platform/sdl/SdlAudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/SoundSynth.h"

namespace platform::sdl {
namespace {

constexpr float kRamp = 1.0f / (0.006f * SdlAudioMixer::kRate);  // full swing in 6 ms
constexpr double kDrift = 0.15;  // seconds off the frame clock before the play position follows it

void Callback(void* mixer, Uint8* stream, int bytes) {
    // A stereo frame is two floats, so 8192 bytes are 1024 frames.
    static_cast<SdlAudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(2 * sizeof(float)));
}

// Loud moments bend instead of clipping.
float Limit(float x) {
    float a = std::fabs(x);
    if (a <= 0.8f) return x;
    // The curve leaves 0.8 at slope 1, so there is no kink, and it approaches 1 without passing
    // it: 1.0 comes out as about 0.95.
    return std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
}

}  // namespace

std::unique_ptr<SdlAudioMixer> SdlAudioMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("Sound is off: no sound system (") + SDL_GetError() + ")");
        return nullptr;
    }
    auto mixer = std::make_unique<SdlAudioMixer>();
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = mixer.get();
    // With no changes allowed, SDL converts for the device itself, so Mix can rely on stereo
    // floats at kRate. The device opens paused, and the callback starts once it is unpaused below.
    mixer->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (mixer->device_ == 0) {
        Log::Line(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

SdlAudioMixer::~SdlAudioMixer() {
    // Closing waits for a running callback, so it must come before the mutex and the voices are
    // destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioMixer::Submit(const std::vector<AudioChannel>& channels) {
    std::lock_guard lock(mutex_);
    channels_ = channels;
}

void SdlAudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    Sync();
    mono_.assign(frames, 0);
    for (Voice& v : voices_)
        for (int i = 0; i < frames; ++i) mono_[i] += Next(v);
    // Sync clears the id of a silent voice, so a paused channel's voice goes too; when the channel
    // plays again it gets a new one at its own time.
    std::erase_if(voices_, [](const Voice& v) { return v.gain <= 0 && v.target <= 0 && !v.id; });
    for (int i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = Limit(mono_[i]);
}

// Brings the voices in line with the latest channel list.
void SdlAudioMixer::Sync() {
    for (Voice& v : voices_) v.target = 0;  // a voice whose channel has gone fades out
    // Old sounds wait here because adding to voices_ inside the loop could move its elements and
    // leave v dangling.
    std::vector<Voice> fading;
    for (const AudioChannel& c : channels_) {
        if (!c.clip) continue;
        Voice& v = VoiceFor(c);
        double behind = std::fabs(v.position / kRate - c.time);
        // In a loop, a gap of nearly the whole length is just the wrap: in a 2 s clip, position
        // 1.99 against time 0.01 differs by 1.98, above 1.85, so it is no jump.
        bool jumped = c.playing && behind > kDrift && (!v.loop || behind < c.clip->length - kDrift);
        if (v.plays != c.plays || v.clip != c.clip || jumped) Restart(v, c, fading);
        v.loop = c.loop;
        v.advancing = c.playing;
        v.target = c.playing ? c.volume : 0;
    }
    for (Voice& v : voices_)
        if (v.target <= 0 && v.gain <= 0) v.id = 0;
    voices_.insert(voices_.end(), fading.begin(), fading.end());
}

SdlAudioMixer::Voice& SdlAudioMixer::VoiceFor(const AudioChannel& c) {
    for (Voice& v : voices_)
        if (v.id == c.id) return v;
    Voice fresh;
    fresh.id = c.id;
    fresh.plays = c.plays;
    fresh.clip = c.clip;
    fresh.position = c.time * kRate;
    return voices_.emplace_back(fresh);
}

// The old sound fades out on its own while this voice starts again at the channel's time.
void SdlAudioMixer::Restart(Voice& v, const AudioChannel& c, std::vector<Voice>& fading) {
    // A silent voice has nothing to fade, so it leaves no old sound behind.
    if (v.gain > 0) {
        Voice old = v;
        old.id = 0;
        old.target = 0;
        fading.push_back(old);
    }
    v.plays = c.plays;
    v.clip = c.clip;
    v.position = c.time * kRate;
    v.gain = 0;
}

float SdlAudioMixer::Next(Voice& v) {
    // The clamp makes the last step land exactly on the target, so a fade ends at exactly 0, which
    // the tests for a finished voice rely on.
    v.gain += std::clamp(v.target - v.gain, -kRamp, kRamp);
    auto* pcm = static_cast<const PcmSamples*>(v.clip->samples.get());
    if (!pcm || pcm->frames.empty() || v.gain <= 0) return 0;
    long length = std::lround(v.clip->length * kRate);
    long at = static_cast<long>(v.position);
    // A voice that has been paused stays on one sample while its gain falls.
    if (v.advancing) v.position += 1;
    if (v.loop && length > 0) {
        at %= length;
        if (v.position >= length) v.position -= length;
    }
    if (at >= length) return 0;
    return pcm->frames[static_cast<size_t>(at) % pcm->frames.size()] * v.gain;
}

}  // namespace platform::sdl
