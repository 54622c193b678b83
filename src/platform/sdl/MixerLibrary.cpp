/*
 * Lists each pointer of the mixer table beside the Mix_ function it stands for and hands the list
 * to OpenLibrary with the library's file name.
 */
#include "platform/sdl/MixerLibrary.h"

#include "platform/LazyLibrary.h"

namespace platform::sdl {

bool MixerLibrary::Load(MixerLibrary& t, std::string& error) {
    // This list is all OpenLibrary is told about, so a function added to MixerLibrary needs a row
    // here too, or this call leaves its pointer unfilled.
    const LibraryFunction functions[] = {
        BRAWLER_LIBRARY_FUNCTION(t.OpenAudioDevice, Mix_OpenAudioDevice),
        BRAWLER_LIBRARY_FUNCTION(t.CloseAudio, Mix_CloseAudio),
        BRAWLER_LIBRARY_FUNCTION(t.AllocateChannels, Mix_AllocateChannels),
        BRAWLER_LIBRARY_FUNCTION(t.LoadWAV_RW, Mix_LoadWAV_RW),
        BRAWLER_LIBRARY_FUNCTION(t.FreeChunk, Mix_FreeChunk),
        BRAWLER_LIBRARY_FUNCTION(t.PlayChannelTimed, Mix_PlayChannelTimed),
        BRAWLER_LIBRARY_FUNCTION(t.Volume, Mix_Volume),
        BRAWLER_LIBRARY_FUNCTION(t.Pause, Mix_Pause),
        BRAWLER_LIBRARY_FUNCTION(t.Resume, Mix_Resume),
        BRAWLER_LIBRARY_FUNCTION(t.HaltChannel, Mix_HaltChannel),
        BRAWLER_LIBRARY_FUNCTION(t.FadeOutChannel, Mix_FadeOutChannel),
        BRAWLER_LIBRARY_FUNCTION(t.Playing, Mix_Playing),
        BRAWLER_LIBRARY_FUNCTION(t.LoadMUS, Mix_LoadMUS),
        BRAWLER_LIBRARY_FUNCTION(t.FreeMusic, Mix_FreeMusic),
        BRAWLER_LIBRARY_FUNCTION(t.PlayMusic, Mix_PlayMusic),
        BRAWLER_LIBRARY_FUNCTION(t.VolumeMusic, Mix_VolumeMusic),
        BRAWLER_LIBRARY_FUNCTION(t.PauseMusic, Mix_PauseMusic),
        BRAWLER_LIBRARY_FUNCTION(t.ResumeMusic, Mix_ResumeMusic),
        BRAWLER_LIBRARY_FUNCTION(t.HaltMusic, Mix_HaltMusic),
        BRAWLER_LIBRARY_FUNCTION(t.SetMusicPosition, Mix_SetMusicPosition),
        BRAWLER_LIBRARY_FUNCTION(t.GetMusicPosition, Mix_GetMusicPosition),
        BRAWLER_LIBRARY_FUNCTION(t.MusicDuration, Mix_MusicDuration)};
    // The trailing 0 is the library's binary interface number: the name is that of the runtime
    // file, not of the link that comes with development packages. The result and `error` go back
    // to the caller as OpenLibrary leaves them.
    return OpenLibrary("libSDL2_mixer-2.0.so.0", functions, error);
}

}  // namespace platform::sdl
