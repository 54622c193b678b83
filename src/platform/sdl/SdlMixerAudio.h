#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

struct MixerLibrary;

// Plays the channel list through SDL_mixer. A clip's file (AudioClip::FileOf under the asset
// folder) is loaded the first time the clip plays (until it is there, the clip is silent); a song
// (AudioClip::Streamed) is streamed from its file on SDL_mixer's music stream, short clips each
// take a mixer channel. A channel starts again whenever its play count moves or its clip changes;
// the clip it leaves fades out over a few milliseconds, as do stops, so nothing clicks (a song
// stops at once: the game fades it). A song follows the channel's time when it drifts from it, as
// after a pause of the whole program.
class SdlMixerAudio : public AudioBackend {
public:
    static constexpr int kRate = 44100;
    static constexpr int kMixerChannels = 24;  // the game's channels and the sounds fading out

    // Opens the default sound device, or returns null (logged) when there is none or no
    // SDL_mixer.
    static std::unique_ptr<SdlMixerAudio> Open(std::filesystem::path assetDir);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void Submit(const std::vector<AudioChannel>& channels) override;

    // What a channel sounds on, for tests: a mixer channel, kMusic, or -1 for nothing.
    static constexpr int kMusic = -2;
    int OutputOf(uint64_t channelId) const;
    size_t LoadedClips() const { return chunks_.size(); }

private:
    struct Voice {
        uint64_t id = 0;
        uint32_t plays = 0;  // with the clip, the play it last started; a new voice has neither
        const AudioClip* clip = nullptr;
        int output = -1;  // a mixer channel, kMusic, or -1: silent
        bool paused = false;
        int volume = -1;
        bool seen = false;  // in the latest channel list
    };
    SdlMixerAudio(const MixerLibrary& mix, std::filesystem::path assetDir);

    void Follow(Voice& voice, const AudioChannel& channel);
    void Start(Voice& voice, const AudioChannel& channel);
    bool StartSong(Voice& voice, const AudioChannel& channel);
    void Stop(Voice& voice);
    int FreeChannel();
    Mix_Chunk* ChunkOf(const AudioClip* clip);

    const MixerLibrary& mix_;
    std::filesystem::path assetDir_;
    std::vector<Voice> voices_;
    std::vector<uint64_t> owners_;  // by mixer channel: the voice that last started on it
    std::map<const AudioClip*, Mix_Chunk*> chunks_;
    std::set<const AudioClip*> missing_;  // said to be missing once
    Mix_Music* song_ = nullptr;
    const AudioClip* songClip_ = nullptr;
    uint64_t songOwner_ = 0;
};

}  // namespace platform::sdl
