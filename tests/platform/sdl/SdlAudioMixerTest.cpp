/*
 * Drives SdlAudioMixer directly and reads the samples it produces. A test builds a clip with known
 * sample values, wraps it in an AudioChannel, hands the mixer a list of channels with Submit and
 * then pulls frames with Mix. The mixer keeps its play positions between calls, so a Mix whose
 * result is dropped still moves time on, and a later Submit takes effect from the position
 * reached.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/SoundSynth.h"
#include "platform/sdl/SdlAudioMixer.h"

using platform::AudioChannel;
using platform::AudioClip;
using platform::PcmSamples;
using platform::sdl::SdlAudioMixer;

namespace {

constexpr int kRate = SdlAudioMixer::kRate;

// A clip whose sample at frame i is i / frames, so the output tells the play position.
AudioClip Ramp(float seconds) {
    auto pcm = std::make_shared<PcmSamples>();
    int frames = static_cast<int>(seconds * kRate);
    for (int i = 0; i < frames; ++i) pcm->frames.push_back(float(i) / frames);
    return {"ramp", seconds, pcm};
}

AudioClip Level(float value, float seconds) {
    auto pcm = std::make_shared<PcmSamples>();
    pcm->frames.assign(static_cast<size_t>(seconds * kRate), value);
    return {"level", seconds, pcm};
}

// The channel holds a pointer to the clip, not a copy, so the clip must outlive the mixing.
AudioChannel Playing(const AudioClip& clip, uint64_t id = 1, float volume = 1) {
    AudioChannel c;
    c.id = id;
    c.plays = 1;
    c.clip = &clip;
    c.playing = true;
    c.volume = volume;
    return c;
}

// Mixes `frames` and returns the left channel; the right is checked to match.
std::vector<float> Mix(SdlAudioMixer& mixer, int frames) {
    std::vector<float> stereo(2 * frames);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
        left.push_back(stereo[2 * i]);
    }
    return left;
}

}  // namespace

TEST(SdlAudioMixer, ChannelsSumAtTheirVolumesAndRampInWithoutAJump) {
    AudioClip a = Level(0.3f, 1), b = Level(0.2f, 1);
    SdlAudioMixer mixer;
    mixer.Submit({Playing(a, 1, 0.5f), Playing(b, 2, 1)});
    // Both clips are constant, so a step between neighbouring samples comes from the mixer: the
    // sum has to climb to 0.3 * 0.5 + 0.2 = 0.35 in steps below 0.01.
    std::vector<float> out = Mix(mixer, 2048);
    EXPECT_LT(out.front(), 0.01f) << "starts from silence";
    for (size_t i = 1; i < out.size(); ++i) ASSERT_LT(std::fabs(out[i] - out[i - 1]), 0.01f) << i;
    EXPECT_NEAR(out.back(), 0.3f * 0.5f + 0.2f, 1e-4f);
}

TEST(SdlAudioMixer, PlayPositionFollowsTheChannel) {
    AudioClip clip = Ramp(2.0f);
    const float per = 1.0f / (2.0f * kRate);  // sample value per frame of position
    struct Case {
        const char* what;
        std::function<void(AudioChannel&)> change;  // to the channel after 0.1 s
        float expected;                             // output 1000 frames later
    } cases[] = {
        {"plays on", [](AudioChannel&) {}, (4410 + 2000) * per},
        {"restarts when played again", [](AudioChannel& c) { c.plays = 2, c.time = 0; },
         2000 * per},
        {"jumps to a time far from its own", [](AudioChannel& c) { c.time = 1.5f; },
         (66150 + 2000) * per},
        {"stays put while paused",
         [](AudioChannel& c) { c.playing = false, c.paused = true, c.time = 0.1f; }, 0},
        {"falls silent when its channel is gone", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlAudioMixer mixer;
        AudioChannel channel = Playing(clip);
        mixer.Submit({channel});
        Mix(mixer, 4410);
        if (c.change) {
            // This is the time already mixed, 4410 frames, so a case that leaves it alone asks for
            // no jump.
            channel.time = 0.1f;
            c.change(channel);
            mixer.Submit({channel});
        } else {
            mixer.Submit({});
        }
        // These 1000 frames leave time for a fade to end before the reading. The last of the next
        // 1001 lies 2000 frames past the change: playing on reads frame 4410 + 2000, which is 6410
        // / 88200 = 0.0727. The tolerance of 2e-4 is about 18 frames.
        Mix(mixer, 1000);
        std::vector<float> out = Mix(mixer, 1001);
        EXPECT_NEAR(out.back(), c.expected, 2e-4f);
    }
}

TEST(SdlAudioMixer, LoopingClipsWrapAndOneShotsEnd) {
    AudioClip clip = Level(0.5f, 0.05f);  // 2205 frames
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "loop" : "one-shot");
        SdlAudioMixer mixer;
        AudioChannel channel = Playing(clip);
        channel.loop = loop;
        mixer.Submit({channel});
        std::vector<float> out = Mix(mixer, 6000);
        // Frame 5000 falls in the loop's third pass (5000 - 2 * 2205 = 590) and well after a
        // one-shot's end.
        EXPECT_NEAR(out[5000], loop ? 0.5f : 0.0f, 1e-4f);
    }
}

TEST(SdlAudioMixer, ALoopedClipRepeatsFramesShorterThanItself) {
    auto pcm = std::make_shared<PcmSamples>();
    pcm->frames = {0.1f, 0.2f, 0.3f, 0.4f};  // a pattern the clip repeats
    AudioClip clip{"pattern", 1.0f, pcm};
    SdlAudioMixer mixer;
    mixer.Submit({Playing(clip)});
    // The clip lasts 1 s but holds four samples, and the channel's own loop flag is not set here.
    // As 1000 is a multiple of 4, frame 1000 reads the first sample again and frame 1003 the last.
    std::vector<float> out = Mix(mixer, 1004);
    EXPECT_NEAR(out[1000], 0.1f, 1e-5f);
    EXPECT_NEAR(out[1003], 0.4f, 1e-5f);
}
