/*
 * Runs the sound manager inside the loader scene and checks which channel plays what, how music
 * fades and when repeated effects are dropped. Effects are mostly judged by comparing play counts
 * before and after a call, since a channel that was already busy looks the same by IsPlaying.
 * Music is judged by its volume against the fade step. Time moves only through RunFrames, so calls
 * made between two runs fall in the same frame.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "content/LoaderScene.h"
#include "core/GameManager.h"
#include "support/GameHarness.h"

using namespace testing_support;
using platform::AudioSource;

namespace {

// The loader scene's persistent components with the loading screen switched off, so that only
// the test plays sounds and moves volumes.
struct Sounds {
    platform::Engine engine;
    SoundManager* sm = nullptr;
    GameManager* gm = nullptr;
    // The instances are read after the scene is built, because building it creates them. The one
    // frame run here counts as the session's first, which the death test allows for.
    Sounds() {
        content::BuildLoaderScene(engine);
        engine.Find("LoaderCanvas")->SetActive(false);
        sm = SoundManager::instance;
        gm = GameManager::instance;
        RunFrames(engine, 1);
    }
    AudioSource& Music() { return *sm->musicSource; }
    std::vector<AudioSource*> General() {
        return {sm->channel_1, sm->channel_2, sm->channel_3, sm->channel_4, sm->channel_5};
    }
    std::vector<uint32_t> GeneralPlays() {
        std::vector<uint32_t> plays;
        for (AudioSource* channel : General()) plays.push_back(channel->PlayCount());
        return plays;
    }
    // Total starts on the general channels since `before`.
    int NewPlays(const std::vector<uint32_t>& before) {
        // A sum over the channels, so a caller need not know whose turn is next.
        int n = 0;
        std::vector<uint32_t> now = GeneralPlays();
        for (size_t i = 0; i < now.size(); ++i) n += static_cast<int>(now[i] - before[i]);
        return n;
    }
    const platform::AudioClip* Slot(int slot) { return sm->audioArr.at(slot); }
};

constexpr float kFadeStep = 0.01f;  // half the 0.02 s fixed step, per frame

}  // namespace

TEST(SoundManager, SevenEffectsInARowUseChannelsOneToFiveThenOneAndTwo) {
    Sounds s;
    std::vector<int> used;
    for (int slot : {2, 3, 10, 16, 17, 18, 20}) {
        std::vector<uint32_t> before = s.GeneralPlays();
        s.sm->PlaySound(slot);
        std::vector<uint32_t> after = s.GeneralPlays();
        // The channel whose count went up is the one used; adding 1 turns the index into the
        // number in its name.
        for (int c = 0; c < 5; ++c)
            if (after[c] != before[c]) used.push_back(c + 1);
        EXPECT_EQ(s.General()[used.back() - 1]->Clip(), s.Slot(slot));
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
    // The sixth cut the first: channel 1 now holds the sixth clip.
    EXPECT_EQ(s.sm->channel_1->Clip(), s.Slot(18));
    // Effects rotate over the five general channels and do not spill onto the hero's or the cat's,
    // even when the five are taken.
    EXPECT_EQ(s.sm->channel_player->PlayCount(), 0u);
    EXPECT_EQ(s.sm->channel_cat->PlayCount(), 0u);
}

TEST(SoundManager, PlayingTheSameMusicRestartsItAtVolumeZeroAndFadesIn) {
    Sounds s;
    s.sm->PlayMusic(0, true);
    // The fade needs about 50 frames to reach 0.5, and 80 frames are 1.33 s of playback, so both
    // the volume and the position have something to lose at the restart.
    RunFrames(s.engine, 80);
    ASSERT_NEAR(s.Music().Volume(), 0.5f, kFadeStep);
    ASSERT_GT(s.Music().PlaybackTime(), 1.0f);
    uint32_t plays = s.Music().PlayCount();

    s.sm->PlayMusic(0, true);
    EXPECT_EQ(s.Music().PlayCount(), plays + 1);
    EXPECT_EQ(s.Music().PlaybackTime(), 0.0f);
    // The fade-in's first step runs as it starts.
    EXPECT_NEAR(s.Music().Volume(), kFadeStep, 1e-6);
    // Counting starts at 2 because the call itself made step 1: the first frame run here expects
    // 0.02 and the last 0.10.
    for (int frame = 2; frame <= 10; ++frame) {
        RunFrames(s.engine, 1);
        EXPECT_NEAR(s.Music().Volume(), frame * kFadeStep, 1e-5) << frame;
    }
    RunFrames(s.engine, 60);
    EXPECT_NEAR(s.Music().Volume(), 0.5f, kFadeStep);
    EXPECT_FALSE(s.sm->IsRoutineRunning("FadeIn"));
    EXPECT_EQ(s.Music().Clip(), s.Slot(0));
    EXPECT_TRUE(s.Music().loop);
}

TEST(SoundManager, FadeInFollowsTheMusicVolumeReadEachFrame) {
    struct Case {
        float musVolume;
        int frames;
        float volume;  // after `frames`
        float within;
        bool fading;
    };
    // A target of 0 leaves nothing to rise to, so no fade runs, yet the clip plays. A target of
    // 0.05 is reached well within 10 frames. Towards 1.0, the first step and 50 frames give 51 x
    // 0.01 = 0.51, still rising.
    for (Case c : {Case{0.0f, 0, 0.0f, 0.0f, false}, Case{0.0f, 30, 0.0f, 0.0f, false},
                   Case{0.05f, 10, 0.05f, kFadeStep, false}, Case{1.0f, 50, 0.51f, 1e-4f, true}}) {
        Sounds s;
        s.gm->musVolume = c.musVolume;
        s.sm->PlayMusic(1, true);
        RunFrames(s.engine, c.frames);
        EXPECT_NEAR(s.Music().Volume(), c.volume, c.within) << c.musVolume << " after " << c.frames;
        EXPECT_EQ(s.sm->IsRoutineRunning("FadeIn"), c.fading) << c.musVolume;
        EXPECT_TRUE(s.Music().IsPlaying()) << c.musVolume;
    }
    // Lowering the music volume mid-fade ends the fade where it stands.
    Sounds s;
    s.sm->PlayMusic(1, true);
    // The first step and ten frames give 0.11. In the next frame the fade finds itself above the
    // new 0.05 and ends without pulling the volume down, hence 0.11 below.
    RunFrames(s.engine, 10);
    s.gm->musVolume = 0.05f;
    RunFrames(s.engine, 1);
    EXPECT_FALSE(s.sm->IsRoutineRunning("FadeIn"));
    EXPECT_NEAR(s.Music().Volume(), 0.11f, 1e-4);
}

TEST(SoundManager, FadeOutWhileFadingInHoldsTheVolumeUntilTheNextMusic) {
    Sounds s;
    s.sm->PlayMusic(0, true);
    RunFrames(s.engine, 10);
    // The volume is 0.11 here, and the fade-out takes its first step within the call, leaving
    // 0.10. From then on one routine adds 0.01 a frame while the other takes it away, so neither
    // gets to its end.
    s.sm->Init_FadeOut();
    float held = s.Music().Volume();
    EXPECT_NEAR(held, 0.10f, 1e-5);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(s.engine, 1);
        ASSERT_NEAR(s.Music().Volume(), held, 1e-4) << frame;
    }
    EXPECT_TRUE(s.sm->IsRoutineRunning("FadeIn"));
    EXPECT_TRUE(s.sm->IsRoutineRunning("FadeOut"));

    // New music stops the fade-out; the old fade-in runs on beside the new one.
    s.sm->PlayMusic(50, true);
    EXPECT_FALSE(s.sm->IsRoutineRunning("FadeOut"));
    RunFrames(s.engine, 5);
    // The restart leaves 0.01, then two fade-ins add 0.01 each for five frames: 0.01 + 5 x 0.02 =
    // 0.11.
    EXPECT_NEAR(s.Music().Volume(), kFadeStep + 5 * 2 * kFadeStep, 1e-4);
}

TEST(SoundManager, SecondMusicWhileFadingInDoublesTheRise) {
    Sounds s;
    s.sm->PlayMusic(0, true);
    RunFrames(s.engine, 5);
    s.sm->PlayMusic(1, true);
    // Still one step and not two: the older routine acts only when a frame runs.
    EXPECT_NEAR(s.Music().Volume(), kFadeStep, 1e-6);
    float last = s.Music().Volume();
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(s.engine, 1);
        EXPECT_NEAR(s.Music().Volume() - last, 2 * kFadeStep, 1e-5) << frame;
        last = s.Music().Volume();
    }
    // Both end when the volume is reached.
    RunFrames(s.engine, 30);
    EXPECT_FALSE(s.sm->IsRoutineRunning("FadeIn"));
    // Two routines can each add a step around the target, so the end may lie a little above 0.5.
    EXPECT_LT(s.Music().Volume(), 0.5f + 2 * kFadeStep);
}

TEST(SoundManager, FadeOutWithoutMusicDoesNothingAndWithMusicSilencesIt) {
    Sounds s;
    s.sm->Init_FadeOut();
    EXPECT_FALSE(s.sm->IsRoutineRunning("FadeOut"));
    s.sm->PlayMusic(0, true);
    RunFrames(s.engine, 60);
    s.sm->Init_FadeOut();
    // From about 0.5, forty steps of 0.01 leave roughly 0.1, and the next twenty are more than
    // enough to reach zero.
    RunFrames(s.engine, 40);
    EXPECT_GT(s.Music().Volume(), 0.0f);
    RunFrames(s.engine, 20);
    EXPECT_EQ(s.Music().Volume(), 0.0f);
    EXPECT_FALSE(s.sm->IsRoutineRunning("FadeOut"));
    // A fade-out turns the volume down but does not stop the source.
    EXPECT_TRUE(s.Music().IsPlaying());
}

TEST(SoundManager, DeathPlaysOnceAFrameAndAgainFiftyMillisecondsLater) {
    struct Case {
        int framesLater;  // of 1/60 s; three are 0.05 s exactly
        int deaths;       // sounds from a death that many frames after the first
    };
    // The answer must not depend on when in the session the fight happens.
    for (int start : {1, 10, 59, 3600}) {
        for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{30, 1}}) {
            Sounds s;
            // One less than `start`, because building Sounds has already run a frame.
            RunFrames(s.engine, start - 1);
            // A new level also clears the time of the last limited sound, so the first death below
            // is free to play.
            s.sm->InitLevel();
            std::vector<uint32_t> before = s.GeneralPlays();
            s.sm->Death();
            s.sm->Death();
            EXPECT_EQ(s.NewPlays(before), 1) << "two deaths in one frame";
            // Channel 1 comes first in a fresh rotation. A death may play one of three clips, so
            // the check accepts any of them.
            const platform::AudioClip* clip = s.sm->channel_1->Clip();
            EXPECT_TRUE(clip == s.Slot(12) || clip == s.Slot(13) || clip == s.Slot(14));
            // The limit includes its edge: 3 frames are 0.05 s and must play, 2 frames are 0.033 s
            // and must not. Late starts such as 3600 matter because rounding in a long-running
            // clock could tip the edge case either way.
            RunFrames(s.engine, c.framesLater);
            before = s.GeneralPlays();
            s.sm->Death();
            EXPECT_EQ(s.NewPlays(before), c.deaths)
                << c.framesLater << " frames after a death at frame " << start;
        }
    }
}

TEST(SoundManager, PlayWithCheckSharesOneLimitAcrossCallersButNotWithDeath) {
    struct Case {
        const char* what;
        std::function<void(SoundManager&)> second;  // in the same frame as PlayWithCheck(36)
        int plays;
    };
    // The limit belongs to the call and not to the slot, so 27 is dropped after 36 just as a
    // second 36 is. Death keeps its own time, and InitLevel clears the one used here.
    const Case cases[] = {
        {"activation after attack", [](SoundManager& sm) { sm.PlayWithCheck(27); }, 1},
        {"same sound twice", [](SoundManager& sm) { sm.PlayWithCheck(36); }, 1},
        {"a death", [](SoundManager& sm) { sm.Death(); }, 2},
        {"after a new level",
         [](SoundManager& sm) {
             sm.InitLevel();
             sm.PlayWithCheck(27);
         },
         2},
    };
    for (const Case& c : cases) {
        Sounds s;
        s.sm->InitLevel();
        std::vector<uint32_t> before = s.GeneralPlays();
        s.sm->PlayWithCheck(36);
        c.second(*s.sm);
        EXPECT_EQ(s.NewPlays(before), c.plays) << c.what;
        // Channel 1 keeps the first sound in each case: a second one is either dropped or goes to
        // channel 2.
        EXPECT_EQ(s.sm->channel_1->Clip(), s.Slot(36)) << c.what;
    }
    Sounds s;
    s.sm->InitLevel();
    s.sm->PlayWithCheck(36);
    // Four frames are 0.067 s, past the limit.
    RunFrames(s.engine, 4);
    std::vector<uint32_t> before = s.GeneralPlays();
    s.sm->PlayWithCheck(27);
    EXPECT_EQ(s.NewPlays(before), 1) << "the limit lifts after 0.05 s";
    EXPECT_EQ(s.sm->channel_2->Clip(), s.Slot(27));
}

TEST(SoundManager, HeroAndCatChannelsCutOnlyThemselves) {
    Sounds s;
    s.sm->PlaySound(2);
    s.sm->PlayPlayerSound(22);
    s.sm->PlayCatSound(11);
    // The hit cuts sound 22 on the hero's channel, which makes two plays there, and picks one of
    // three clips.
    s.sm->Player_Hit();
    EXPECT_TRUE(s.sm->channel_1->IsPlaying());
    const platform::AudioClip* hit = s.sm->channel_player->Clip();
    EXPECT_TRUE(hit == s.Slot(3) || hit == s.Slot(4) || hit == s.Slot(5));
    EXPECT_EQ(s.sm->channel_player->PlayCount(), 2u);
    EXPECT_EQ(s.sm->channel_cat->Clip(), s.Slot(11));
    // This call leaves the hero and the cat sounding, so code that wants full silence has to make
    // the two calls below as well.
    s.sm->StopAllSounds();
    EXPECT_FALSE(s.sm->channel_1->IsPlaying());
    EXPECT_TRUE(s.sm->channel_player->IsPlaying());
    EXPECT_TRUE(s.sm->channel_cat->IsPlaying());
    s.sm->StopPlayerSound();
    s.sm->StopCatSound();
    EXPECT_FALSE(s.sm->channel_player->IsPlaying());
    EXPECT_FALSE(s.sm->channel_cat->IsPlaying());
}

TEST(SoundManager, VolumesReachTheirChannels) {
    Sounds s;
    s.sm->InitSoundVolume(0.3f);
    s.sm->InitMusicVolume(0.8f);
    for (AudioSource* channel : s.General()) EXPECT_EQ(channel->Volume(), 0.3f);
    EXPECT_EQ(s.sm->channel_player->Volume(), 0.3f);
    EXPECT_EQ(s.sm->channel_cat->Volume(), 0.3f);
    // The music volume is set at once here, with no fade.
    EXPECT_EQ(s.Music().Volume(), 0.8f);
}
