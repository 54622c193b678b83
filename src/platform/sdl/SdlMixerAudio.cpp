#include "platform/sdl/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/LazyLibrary.h"
#include "platform/Log.h"
#include "platform/sdl/MixerLibrary.h"

namespace platform::sdl {
namespace {

constexpr int kFadeMs = 6;         // a stop or a restart fades the old sound out over this
constexpr double kDrift = 0.15;    // seconds off the channel's time before a song follows it
constexpr double kStartAt = 0.05;  // a song joined later than this starts where the channel is

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::filesystem::path assetDir) {
    std::string error;
    const MixerLibrary* mix = OpenOnce<MixerLibrary>(error);
    if (!mix) {
        Log::Line("Sound is off: no SDL_mixer (" + error + ")");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("Sound is off: no sound system (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Mono, as every clip is: SDL spreads it over the device's speakers.
    if (mix->OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        Log::Line(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(kMixerChannels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(*mix, std::move(assetDir)));
}

SdlMixerAudio::SdlMixerAudio(const MixerLibrary& mix, std::filesystem::path assetDir)
    : mix_(mix), assetDir_(std::move(assetDir)), owners_(kMixerChannels, 0) {}

SdlMixerAudio::~SdlMixerAudio() {
    mix_.HaltChannel(-1);
    mix_.HaltMusic();
    for (auto& [clip, chunk] : chunks_)
        if (chunk) mix_.FreeChunk(chunk);
    if (song_) mix_.FreeMusic(song_);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::Submit(const std::vector<AudioChannel>& channels) {
    for (Voice& v : voices_) v.seen = false;
    for (const AudioChannel& c : channels) {
        auto it = std::find_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.id == c.id; });
        if (it == voices_.end()) it = voices_.insert(voices_.end(), Voice{c.id});
        it->seen = true;
        Follow(*it, c);
    }
    // Channels missing from the list have gone.
    for (Voice& v : voices_)
        if (!v.seen) Stop(v);
    std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
}

int SdlMixerAudio::OutputOf(uint64_t channelId) const {
    for (const Voice& v : voices_)
        if (v.id == channelId) return v.output;
    return -1;
}

void SdlMixerAudio::Follow(Voice& v, const AudioChannel& c) {
    if (!c.clip || !(c.playing || c.paused)) {
        Stop(v);
        return;
    }
    if (v.plays != c.plays || v.clip != c.clip) {
        Stop(v);
        Start(v, c);
    } else if (v.output == kMusic && c.playing &&
               std::fabs(mix_.GetMusicPosition(song_) - c.time) > kDrift) {
        double length = mix_.MusicDuration(song_);
        mix_.SetMusicPosition(length > 0 ? std::fmod(double(c.time), length) : 0);
    }
    if (v.output == -1) return;
    int volume = MixerVolume(c.volume);
    if (volume != v.volume) {
        v.output == kMusic ? mix_.VolumeMusic(volume) : mix_.Volume(v.output, volume);
        v.volume = volume;
    }
    if (c.paused != v.paused) {
        if (v.output == kMusic)
            c.paused ? mix_.PauseMusic() : mix_.ResumeMusic();
        else
            c.paused ? mix_.Pause(v.output) : mix_.Resume(v.output);
        v.paused = c.paused;
    }
}

// A clip shorter than its channel's length repeats within it (a song's file holds one turn of
// its loop); the channel stops it at the end of its own length.
void SdlMixerAudio::Start(Voice& v, const AudioChannel& c) {
    v.plays = c.plays;
    v.clip = c.clip;
    v.paused = false;
    v.volume = MixerVolume(c.volume);
    if (c.clip->Streamed() && StartSong(v, c)) return;
    Mix_Chunk* chunk = ChunkOf(c.clip);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return;
    double seconds = double(chunk->alen) / (2 * kRate);
    bool repeats = c.loop || seconds < c.clip->length - kStartAt;
    mix_.Volume(channel, v.volume);
    if (mix_.PlayChannelTimed(channel, chunk, repeats ? -1 : 0, -1) < 0) return;
    owners_[channel] = v.id;
    v.output = channel;
}

// The music stream holds one song: a second song at once plays as a clip instead.
bool SdlMixerAudio::StartSong(Voice& v, const AudioChannel& c) {
    if (songOwner_ && songOwner_ != v.id) return false;
    if (songClip_ != c.clip) {
        if (song_) mix_.FreeMusic(song_);
        songClip_ = c.clip;
        song_ = mix_.LoadMUS((assetDir_ / AudioClip::FileOf(c.clip->name)).string().c_str());
    }
    if (!song_) {
        songClip_ = nullptr;  // looked for again at the next play
        return false;
    }
    double seconds = mix_.MusicDuration(song_);
    bool repeats = c.loop || (seconds > 0 && seconds < c.clip->length - kStartAt);
    mix_.VolumeMusic(v.volume);
    if (mix_.PlayMusic(song_, repeats ? -1 : 0) != 0) return false;
    if (c.time > kStartAt && seconds > 0) mix_.SetMusicPosition(std::fmod(double(c.time), seconds));
    songOwner_ = v.id;
    v.output = kMusic;
    return true;
}

void SdlMixerAudio::Stop(Voice& v) {
    if (v.output == kMusic) {
        // Halted, not faded: SDL_mixer's next song would wait for a fade, and in the page, where
        // the mixer runs on this thread, wait for ever. The game fades its music itself.
        mix_.HaltMusic();
        songOwner_ = 0;
    } else if (v.output >= 0 && owners_[v.output] == v.id) {
        v.paused ? mix_.HaltChannel(v.output) : mix_.FadeOutChannel(v.output, kFadeMs);
        owners_[v.output] = 0;
    }
    v.output = -1;
}

// A channel that is neither playing nor fading out; its last voice, if it ended on its own,
// lets it go.
int SdlMixerAudio::FreeChannel() {
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        if (mix_.Playing(channel)) continue;
        for (Voice& v : voices_)
            if (v.output == channel) v.output = -1;
        owners_[channel] = 0;
        return channel;
    }
    return -1;
}

// A file missing now is looked for again at the next play (the page writes its files while it
// starts); said once.
Mix_Chunk* SdlMixerAudio::ChunkOf(const AudioClip* clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    std::string file = (assetDir_ / AudioClip::FileOf(clip->name)).string();
    Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (chunk)
        chunks_[clip] = chunk;
    else if (missing_.insert(clip).second)
        Log::Line("Sound: no clip " + clip->name + " (" + SDL_GetError() + ")");
    return chunk;
}

}  // namespace platform::sdl
