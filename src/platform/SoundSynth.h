#pragma once
#include <memory>
#include <vector>

namespace platform {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of a sound: a waveform gliding from one pitch to another under a soft envelope. For
// noise the pitch is the cutoff of its low-pass filter, so a glide is a swoosh or a thud.
struct SynthNote {
    float start = 0;        // seconds into the clip
    float duration = 0.1f;  // seconds before the release
    float freq = 440;       // Hz at the start
    float freqEnd = 0;      // Hz at the end of the duration; 0 holds the pitch
    Wave wave = Wave::Sine;
    float gain = 0.3f;
    float decay = 0;        // exponential fall per second over the whole note; 0 holds
    float attack = 0.004f;  // seconds
    float release = 0.03f;  // seconds after the duration
};

// A sound as notes. A looping recipe repeats every `loopLength` seconds and its notes' tails
// wrap round to its start, so the loop has no seam.
struct SynthRecipe {
    std::vector<SynthNote> notes;
    float loopLength = 0;  // 0: a one-shot as long as its clip
};

// Decoded sound in an AudioClip's sample slot: mono frames that the clip repeats over its length.
struct PcmSamples {
    static constexpr int kRate = 44100;
    std::vector<float> frames;
};

class SoundSynth {
public:
    // A one-shot is rendered `length` seconds long, fading out over its last few milliseconds.
    static std::shared_ptr<const PcmSamples> Render(const SynthRecipe& recipe, float length);
};

// The same rendering a few notes at a time, for a caller that must keep its frames short.
class SynthRender {
public:
    SynthRender(const SynthRecipe& recipe, float length);
    // Mixes in up to `notes` more notes; true once every note is in.
    bool Step(size_t notes);
    // The finished sound; after every Step has returned true.
    std::shared_ptr<const PcmSamples> Finish();

private:
    const SynthRecipe& recipe_;
    std::shared_ptr<PcmSamples> pcm_;
    size_t next_ = 0;
};

}  // namespace platform
