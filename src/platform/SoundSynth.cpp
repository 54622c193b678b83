#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kEndFade = 0.008f;  // seconds

float Oscillator(Wave wave, float phase) {  // phase in turns
    float x = kTwoPi * phase;
    switch (wave) {
        case Wave::Sine: return std::sin(x);
        case Wave::Triangle: return 1 - 4 * std::fabs(phase - std::floor(phase + 0.5f));
        case Wave::Square: return std::tanh(2.5f * std::sin(x)) * 0.8f;  // rounded corners
        case Wave::Saw:
            return 0.6f * (std::sin(x) + std::sin(2 * x) / 2 + std::sin(3 * x) / 3 +
                           std::sin(4 * x) / 4);
        case Wave::Noise: break;
    }
    return 0;
}

// Soft start, optional exponential fall, and a cosine release after the duration.
float Envelope(const SynthNote& n, float t) {
    float level = n.attack > 0 ? std::min(1.0f, t / n.attack) : 1;
    level *= level * (3 - 2 * level);
    if (n.decay > 0) level *= std::exp(-n.decay * t);
    if (t > n.duration) {
        float r = n.release > 0 ? (t - n.duration) / n.release : 1;
        level *= r >= 1 ? 0 : 0.5f * (1 + std::cos(std::numbers::pi_v<float> * r));
    }
    return level;
}

float Pitch(const SynthNote& n, float t) {
    if (n.freqEnd <= 0 || n.duration <= 0) return n.freq;
    return n.freq * std::pow(n.freqEnd / n.freq, std::min(1.0f, t / n.duration));
}

// Mixes one note into the frames from its start; a looping sound's tails wrap round.
void AddNote(const SynthNote& n, std::vector<float>& frames, bool wrap) {
    if (frames.empty()) return;
    const float dt = 1.0f / PcmSamples::kRate;
    const long first = std::lround(n.start * PcmSamples::kRate);
    const long count = std::lround((n.duration + n.release) * PcmSamples::kRate);
    const long size = static_cast<long>(frames.size());
    float phase = 0, low = 0;
    uint32_t seed = 0x9E3779B9u ^ static_cast<uint32_t>(first);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (wrap) at %= size;
        if (at >= size) break;
        float t = i * dt, f = Pitch(n, t), sample;
        if (n.wave == Wave::Noise) {
            seed = seed * 1664525u + 1013904223u;
            float white = static_cast<float>(seed >> 8) / float(1 << 23) - 1;
            low += (1 - std::exp(-kTwoPi * f * dt)) * (white - low);  // one-pole low-pass
            sample = low * 1.6f;
        } else {
            sample = Oscillator(n.wave, phase);
            phase += f * dt;
            phase -= std::floor(phase);
        }
        frames[at] += sample * n.gain * Envelope(n, t);
    }
}

}  // namespace

std::shared_ptr<const PcmSamples> SoundSynth::Render(const SynthRecipe& recipe, float length) {
    bool loops = recipe.loopLength > 0;
    auto pcm = std::make_shared<PcmSamples>();
    pcm->frames.assign(std::lround((loops ? recipe.loopLength : length) * PcmSamples::kRate), 0);
    for (const SynthNote& note : recipe.notes) AddNote(note, pcm->frames, loops);
    size_t fade = std::min(pcm->frames.size(), size_t(kEndFade * PcmSamples::kRate));
    if (!loops)
        for (size_t i = 0; i < fade; ++i) pcm->frames[pcm->frames.size() - 1 - i] *= float(i) / fade;
    return pcm;
}

}  // namespace platform
