// The SDL_mixer backend on SDL's dummy sound device, with clip files written as the build writes
// them: what each channel of the game sounds on as the channel list changes frame by frame.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/WavFile.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "support/ScratchPath.h"

using platform::AudioChannel;
using platform::AudioClip;
using platform::sdl::SdlMixerAudio;

namespace {

namespace fs = std::filesystem;

struct SdlMixerAudioTest : testing::Test {
    fs::path assets = testing_support::ScratchPath("mixer-assets");
    AudioClip hit{"hit", 0.3f}, swing{"swing", 0.3f}, missing{"missing", 0.3f};
    AudioClip song{"song", 8}, other{"other_song", 8};
    std::unique_ptr<SdlMixerAudio> mixer;

    void SetUp() override {
        platform::Log::SetEcho(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::remove_all(assets);
        // A song file holds one turn of its loop, shorter than the clip that repeats it.
        for (auto [clip, seconds] :
             {std::pair{&hit, 0.3f}, {&swing, 0.3f}, {&song, 4.0f}, {&other, 4.0f}}) {
            fs::create_directories((assets / AudioClip::FileOf(clip->name)).parent_path());
            platform::PcmSamples pcm;
            pcm.frames.assign(static_cast<size_t>(seconds * platform::PcmSamples::kRate), 0.25f);
            ASSERT_TRUE(platform::WriteWav(assets / AudioClip::FileOf(clip->name), pcm));
        }
        mixer = SdlMixerAudio::Open(assets);
        ASSERT_NE(mixer, nullptr) << "SDL's dummy sound device opens";
        // SDL_mixer records a pause as the tick it began: one in SDL's first millisecond is lost.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
    }
    void TearDown() override {
        mixer.reset();
        fs::remove_all(assets);
        platform::Log::SetEcho(true);
    }
};

AudioChannel Playing(const AudioClip& clip, uint64_t id, uint32_t plays = 1) {
    AudioChannel c;
    c.id = id;
    c.plays = plays;
    c.clip = &clip;
    c.playing = true;
    c.volume = 0.5f;
    return c;
}

}  // namespace

TEST_F(SdlMixerAudioTest, ClipsTakeMixerChannelsAndRestartsLeaveTheOldSoundFading) {
    mixer->Submit({Playing(hit, 1), Playing(swing, 2)});
    int first = mixer->OutputOf(1), second = mixer->OutputOf(2);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(mixer->LoadedClips(), 2u) << "loaded when they first play";

    mixer->Submit({Playing(hit, 1, 2), Playing(swing, 2)});
    int again = mixer->OutputOf(1);
    ASSERT_GE(again, 0);
    EXPECT_NE(again, first) << "played again: a fresh channel";
    EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_OUT) << "the old sound fades, not cut";
    EXPECT_EQ(mixer->OutputOf(2), second) << "playing on: untouched";
    EXPECT_EQ(Mix_FadingChannel(second), MIX_NO_FADING);
}

TEST_F(SdlMixerAudioTest, PausesStopsAndGoneChannelsFollowTheList) {
    AudioChannel c = Playing(hit, 1);
    mixer->Submit({c});
    int channel = mixer->OutputOf(1);
    ASSERT_GE(channel, 0);
    c.playing = false, c.paused = true;
    mixer->Submit({c});
    EXPECT_TRUE(Mix_Paused(channel));
    c.playing = true, c.paused = false;
    mixer->Submit({c});
    EXPECT_FALSE(Mix_Paused(channel));
    EXPECT_EQ(mixer->OutputOf(1), channel) << "resumed where it was, not restarted";
    c.playing = false;
    mixer->Submit({c});
    EXPECT_EQ(mixer->OutputOf(1), -1);
    EXPECT_EQ(Mix_FadingChannel(channel), MIX_FADING_OUT);

    mixer->Submit({Playing(swing, 2)});
    int swingOn = mixer->OutputOf(2);
    ASSERT_GE(swingOn, 0);
    mixer->Submit({});
    EXPECT_EQ(Mix_FadingChannel(swingOn), MIX_FADING_OUT) << "a channel gone from the list";
}

TEST_F(SdlMixerAudioTest, SongsStreamOnTheMusicAndASecondSongPlaysAsAClip) {
    AudioChannel music = Playing(song, 1);
    music.time = 1.0f;  // joined late, as when the device opens after the first frame
    mixer->Submit({music});
    ASSERT_EQ(mixer->OutputOf(1), SdlMixerAudio::kMusic);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 1.0, 0.1);
    EXPECT_EQ(mixer->LoadedClips(), 0u) << "a song is not loaded whole";

    mixer->Submit({music, Playing(other, 2)});
    EXPECT_EQ(mixer->OutputOf(1), SdlMixerAudio::kMusic);
    EXPECT_GE(mixer->OutputOf(2), 0) << "the music stream is taken";

    music.time = 6.0f;  // far from where the stream is: the song follows its channel
    mixer->Submit({music, Playing(other, 2)});
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 2.0, 0.1) << "one turn of the loop is 4 s";

    // The next song must not wait for a fade: in the page the mixer shares this thread.
    mixer->Submit({Playing(song, 1, 2)});
    EXPECT_EQ(mixer->OutputOf(1), SdlMixerAudio::kMusic);
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    mixer->Submit({});
    EXPECT_FALSE(Mix_PlayingMusic());
}

// As in the page, which writes the files while it starts: silent until the file is there.
TEST_F(SdlMixerAudioTest, AClipWithoutAFileIsSilentUntilItsFileIsWritten) {
    mixer->Submit({Playing(missing, 1), Playing(hit, 2)});
    EXPECT_EQ(mixer->OutputOf(1), -1);
    EXPECT_GE(mixer->OutputOf(2), 0);
    platform::PcmSamples pcm;
    pcm.frames.assign(1000, 0.25f);
    ASSERT_TRUE(platform::WriteWav(assets / AudioClip::FileOf(missing.name), pcm));
    mixer->Submit({Playing(missing, 1, 2), Playing(hit, 2)});
    EXPECT_GE(mixer->OutputOf(1), 0) << "played again, now from its file";
}
