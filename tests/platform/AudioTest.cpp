/*
 * Drives an AudioSource through whole engine frames and checks its play, pause and stop states,
 * its clip time and the channel list that the audio system reports. Each engine test builds its
 * own Channel, a speaker object with a half-second clip, so no playback state carries over.
 * Playback time moves forward in Engine::Step, while Play, Pause, Stop and switching off show
 * their effect at once. The last tests look at what a backend receives per frame and at how the
 * clip library treats a repeated name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "support/Recorder.h"

using namespace platform;
using testing_support::kFrame;

namespace {

void StepFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
}

// The members are initialised in the order declared, and each initialiser uses the ones above it,
// so the engine has to stay first.
struct Channel {
    Engine engine;
    GameObject* object = engine.CreateObject("speaker");
    AudioSource* source = object->AddComponent<AudioSource>();
    AudioClip* clip = engine.audio->clips.Add("hit", 0.5f);
    Channel() { source->SetClip(clip); }
};

}  // namespace

TEST(Audio, ClipTimeFollowsRealFrames) {
    struct Case {
        const char* what;
        bool loop;
        int frames;
        bool playing;
        float time;
    };
    // A frame lasts 1/60 s and the clip 0.5 s. Fifteen frames give 0.25 s, 45 frames give 0.75 s,
    // which wraps to 0.25, and 75 frames give 1.25 s, which must lose two whole lengths to reach
    // 0.25 again.
    const Case cases[] = {
        {"part way", false, 15, true, 0.25f},
        {"a one-shot stops at its end and rewinds", false, 30, false, 0},
        {"stays stopped afterwards", false, 45, false, 0},
        {"a loop wraps", true, 45, true, 0.25f},
        {"a loop goes round more than once", true, 75, true, 0.25f},
    };
    for (const Case& c : cases) {
        Channel ch;
        ch.source->loop = c.loop;
        ch.source->Play();
        StepFrames(ch.engine, c.frames);
        EXPECT_EQ(ch.source->IsPlaying(), c.playing) << c.what;
        EXPECT_NEAR(ch.source->PlaybackTime(), c.time, 1e-4f) << c.what;
    }
}

TEST(Audio, SoundGoesOnWhileTheGameIsPaused) {
    Channel ch;
    // Game time stands still at scale 0, yet 12 frames still move the sound on by 12 / 60 = 0.2 s,
    // so playback must follow unscaled time.
    ch.engine.time.timeScale = 0;
    ch.source->Play();
    StepFrames(ch.engine, 12);
    EXPECT_NEAR(ch.source->PlaybackTime(), 0.2f, 1e-4f);
}

TEST(Audio, PauseHoldsTheTimeAndPlayRestarts) {
    Channel ch;
    ch.source->Play();
    StepFrames(ch.engine, 6);
    ch.source->Pause();
    StepFrames(ch.engine, 60);
    EXPECT_FALSE(ch.source->IsPlaying());
    EXPECT_TRUE(ch.source->IsPaused());
    EXPECT_NEAR(ch.source->PlaybackTime(), 0.1f, 1e-4f) << "a paused channel does not advance";

    // UnPause carries on from the held 0.1 s, and six more frames bring it to 0.2 s.
    ch.source->UnPause();
    StepFrames(ch.engine, 6);
    EXPECT_TRUE(ch.source->IsPlaying());
    EXPECT_NEAR(ch.source->PlaybackTime(), 0.2f, 1e-4f);

    // Play on a paused channel is a restart, not a resume: the time returns to 0 and the count
    // rises to 2. The UnPause above did not add to that count.
    ch.source->Pause();
    ch.source->Play();
    EXPECT_TRUE(ch.source->IsPlaying());
    EXPECT_FALSE(ch.source->IsPaused());
    EXPECT_EQ(ch.source->PlaybackTime(), 0);
    EXPECT_EQ(ch.source->PlayCount(), 2u);

    ch.source->Stop();
    ch.source->Pause();
    EXPECT_FALSE(ch.source->IsPaused()) << "only a playing channel can be paused";
    ch.source->UnPause();
    EXPECT_FALSE(ch.source->IsPlaying()) << "unpausing does not start a stopped channel";
}

TEST(Audio, PlayNeedsAClipAndChangingTheClipStops) {
    Channel ch;
    ch.source->SetClip(nullptr);
    ch.source->Play();
    EXPECT_FALSE(ch.source->IsPlaying());
    ch.source->SetClip(ch.clip);
    ch.source->Play();
    StepFrames(ch.engine, 3);
    // The source is playing here, so the swap must both stop it and rewind it; the new clip does
    // not take over the old position.
    ch.source->SetClip(ch.engine.audio->clips.Add("music", 30));
    EXPECT_FALSE(ch.source->IsPlaying());
    EXPECT_EQ(ch.source->PlaybackTime(), 0);
}

TEST(Audio, VolumeIsClamped) {
    // NaN needs its own handling, because it compares false with both bounds and would pass
    // through an ordinary clamp unchanged.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0}, {0, 0}, {0.25f, 0.25f},
        {1, 1},     {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    Channel ch;
    for (auto [given, kept] : cases) {
        ch.source->SetVolume(given);
        EXPECT_EQ(ch.source->Volume(), kept) << given;
    }
}

TEST(Audio, ChannelsListTheSourcesOfLiveObjects) {
    Channel ch;
    ch.source->loop = true;
    ch.source->SetVolume(0.5f);
    ch.source->Play();
    GameObject* other = ch.engine.CreateObject("crowd");
    // This source has no clip and is not played, but it is still listed, with a null clip.
    other->AddComponent<AudioSource>();
    StepFrames(ch.engine, 3);

    auto channels = ch.engine.audio->Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].owner, "speaker");
    EXPECT_EQ(channels[0].clip, ch.clip);
    EXPECT_TRUE(channels[0].playing);
    EXPECT_FALSE(channels[0].paused);
    EXPECT_TRUE(channels[0].loop);
    EXPECT_EQ(channels[0].volume, 0.5f);
    EXPECT_NEAR(channels[0].time, 0.05f, 1e-4f);
    EXPECT_EQ(channels[1].owner, "crowd");
    EXPECT_EQ(channels[1].clip, nullptr);
    EXPECT_NE(channels[0].id, channels[1].id);

    // Destruction is deferred, so the Step is what takes the crowd channel off the list.
    ch.engine.Destroy(other);
    ch.engine.Step(kFrame);
    ASSERT_EQ(ch.engine.audio->Channels().size(), 1u);
    EXPECT_EQ(ch.engine.audio->Channels()[0].owner, "speaker");
}

TEST(Audio, SwitchingTheObjectOffStopsItsChannel) {
    Channel ch;
    ch.source->Play();
    ch.engine.Step(kFrame);
    // Deactivation stops the sound and empties the list without a Step. Reactivation brings the
    // channel back in a stopped state, and disabling just the component has the same effect as
    // switching the object off.
    ch.object->SetActive(false);
    EXPECT_FALSE(ch.source->IsPlaying());
    EXPECT_TRUE(ch.engine.audio->Channels().empty());
    ch.object->SetActive(true);
    ch.engine.Step(kFrame);
    EXPECT_FALSE(ch.source->IsPlaying()) << "coming back does not resume the sound";
    EXPECT_EQ(ch.engine.audio->Channels().size(), 1u);

    ch.source->Play();
    ch.source->SetEnabled(false);
    EXPECT_FALSE(ch.source->IsPlaying());
    EXPECT_TRUE(ch.engine.audio->Channels().empty());
}

TEST(Audio, TheBackendGetsTheChannelListEveryFrame) {
    // Copies each submitted list, so that frames can be compared after the engine has moved on.
    struct Mixer : AudioBackend {
        std::vector<std::vector<AudioChannel>> frames;
        void Submit(const std::vector<AudioChannel>& channels) override {
            frames.push_back(channels);
        }
    };
    Channel ch;
    auto mixer = std::make_unique<Mixer>();
    // Ownership passes to the audio system below; this plain pointer stays usable while that
    // system keeps the backend.
    Mixer* seen = mixer.get();
    ch.engine.audio->SetBackend(std::move(mixer));
    ch.source->Play();
    ch.engine.Step(kFrame);
    // Playing again between two frames leaves the channel id and the playing flag the same, so the
    // play count is what tells a mixer to start over.
    ch.source->Play();
    ch.engine.Step(kFrame);
    ch.engine.Destroy(ch.object);
    ch.engine.Step(kFrame);

    ASSERT_EQ(seen->frames.size(), 3u);
    ASSERT_EQ(seen->frames[0].size(), 1u);
    ASSERT_EQ(seen->frames[1].size(), 1u);
    EXPECT_EQ(seen->frames[1][0].plays, seen->frames[0][0].plays + 1) << "a restart shows";
    EXPECT_EQ(seen->frames[1][0].id, seen->frames[0][0].id);
    EXPECT_TRUE(seen->frames[2].empty()) << "the destroyed channel is gone for the mixer too";
}

TEST(Audio, TheLibraryKeepsOneClipPerName) {
    AudioClips clips;
    AudioClip* first = clips.Add("punch", 0.3f);
    // The second Add returns the existing clip and ignores the new length, so pointers already
    // handed out keep their meaning.
    EXPECT_EQ(clips.Add("punch", 9), first);
    EXPECT_EQ(first->length, 0.3f);
    EXPECT_EQ(clips.Find("punch"), first);
    EXPECT_EQ(clips.Find("kick"), nullptr);
}
