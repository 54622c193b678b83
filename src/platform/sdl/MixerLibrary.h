#pragma once
#include <SDL_mixer.h>

#include <string>

namespace platform::sdl {

// SDL_mixer, opened with the sound device after the first frame is shown (LazyLibrary.h): with
// its decoders it brings some sixty libraries that the first frame, and a run without sound,
// never need.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_FadeOutChannel) FadeOutChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_SetMusicPosition) SetMusicPosition;
    decltype(&Mix_GetMusicPosition) GetMusicPosition;
    decltype(&Mix_MusicDuration) MusicDuration;

    // Fills the table from the library, for OpenOnce (LazyLibrary.h).
    static bool Load(MixerLibrary& t, std::string& error);
};

}  // namespace platform::sdl
