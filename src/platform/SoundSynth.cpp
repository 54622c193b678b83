#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kEndFade = 0.008f;  // seconds

// A note's state from one frame to the next. Falls and glides are per-frame factors and the
// sine-based waves turn a phasor, so a frame costs a few multiplies rather than library calls.
class Voice {
public:
    explicit Voice(const SynthNote& n)
        : n_(n),
          held_(std::max(1L, std::lround(n.duration * PcmSamples::kRate))),
          fall_(n.decay > 0 ? std::exp(-n.decay * kDt) : 1),
          glide_(n.freqEnd > 0 ? std::pow(n.freqEnd / n.freq, 1.0f / held_) : 1),
          freq_(n.freq) {}

    float Next(long i) {
        float sample = n_.wave == Wave::Noise ? Noise() : Tone(i);
        float out = sample * n_.gain * level_ * Shape(i);
        level_ *= fall_;
        if (i < held_) freq_ *= glide_;
        return out;
    }

private:
    static constexpr float kDt = 1.0f / PcmSamples::kRate;

    // Soft start, and a cosine release after the duration.
    float Shape(long i) const {
        float t = i * kDt;
        float rise = n_.attack > 0 ? std::min(1.0f, t / n_.attack) : 1;
        rise *= rise * (3 - 2 * rise);
        if (i < held_) return rise;
        float r = n_.release > 0 ? (t - n_.duration) / n_.release : 1;
        return r >= 1 ? 0 : rise * (1 - r) * (1 - r) * (1 + 2 * r);
    }
    float Tone(long i) {
        if (i % 16 == 0) Retune();
        float sin = sin_, cos = cos_;
        sin_ = sin * turnCos_ + cos * turnSin_;
        cos_ = cos * turnCos_ - sin * turnSin_;
        phase_ += freq_ * kDt;
        phase_ -= std::floor(phase_);
        switch (n_.wave) {
            case Wave::Sine:
                return sin;
            case Wave::Triangle:
                return 1 - 4 * std::fabs(phase_ - std::floor(phase_ + 0.5f));
            case Wave::Square:
                return std::tanh(2.5f * sin) * 0.8f;  // rounded corners
            case Wave::Saw: {                         // four harmonics, from the phasor
                float sin2 = 2 * sin * cos, cos2 = cos * cos - sin * sin;
                float sin3 = sin * cos2 + cos * sin2, sin4 = 2 * sin2 * cos2;
                return 0.6f * (sin + sin2 / 2 + sin3 / 3 + sin4 / 4);
            }
            case Wave::Noise:
                break;
        }
        return 0;
    }
    // Follows a glide and keeps the phasor on the unit circle.
    void Retune() {
        float norm = 1 / std::sqrt(sin_ * sin_ + cos_ * cos_);
        sin_ *= norm;
        cos_ *= norm;
        if (freq_ == tunedAt_) return;
        tunedAt_ = freq_;
        turnCos_ = std::cos(kTwoPi * freq_ * kDt);
        turnSin_ = std::sin(kTwoPi * freq_ * kDt);
    }
    float Noise() {  // white noise through a one-pole low-pass at the note's pitch
        seed_ = seed_ * 1664525u + 1013904223u;
        float white = static_cast<float>(seed_ >> 8) / float(1 << 23) - 1;
        if (freq_ != filteredAt_) {
            filteredAt_ = freq_;
            pole_ = 1 - std::exp(-kTwoPi * freq_ * kDt);
        }
        low_ += pole_ * (white - low_);
        return low_ * 1.6f;
    }

    const SynthNote& n_;
    long held_;
    float fall_, glide_, freq_;
    float level_ = 1, phase_ = 0, low_ = 0, pole_ = 0, filteredAt_ = -1;
    float sin_ = 0, cos_ = 1, turnSin_ = 0, turnCos_ = 1, tunedAt_ = -1;
    uint32_t seed_ = 0x9E3779B9u;
};

// Mixes one note into the frames from its start; a looping sound's tails wrap round.
void AddNote(const SynthNote& n, std::vector<float>& frames, bool wrap) {
    if (frames.empty()) return;
    const long first = std::lround(n.start * PcmSamples::kRate);
    const long count = std::lround((n.duration + n.release) * PcmSamples::kRate);
    const long size = static_cast<long>(frames.size());
    Voice voice(n);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (wrap) at %= size;
        if (at >= size) break;
        frames[at] += voice.Next(i);
    }
}

}  // namespace

std::shared_ptr<const PcmSamples> SoundSynth::Render(const SynthRecipe& recipe, float length) {
    SynthRender render(recipe, length);
    render.Step(recipe.notes.size());
    return render.Finish();
}

SynthRender::SynthRender(const SynthRecipe& recipe, float length)
    : recipe_(recipe), pcm_(std::make_shared<PcmSamples>()) {
    bool loops = recipe.loopLength > 0;
    pcm_->frames.assign(std::lround((loops ? recipe.loopLength : length) * PcmSamples::kRate), 0);
}

bool SynthRender::Step(size_t notes) {
    for (; notes > 0 && next_ < recipe_.notes.size(); --notes)
        AddNote(recipe_.notes[next_++], pcm_->frames, recipe_.loopLength > 0);
    return next_ >= recipe_.notes.size();
}

std::shared_ptr<const PcmSamples> SynthRender::Finish() {
    std::vector<float>& frames = pcm_->frames;
    size_t fade = std::min(frames.size(), size_t(kEndFade * PcmSamples::kRate));
    if (recipe_.loopLength <= 0)
        for (size_t i = 0; i < fade; ++i) frames[frames.size() - 1 - i] *= float(i) / fade;
    return pcm_;
}

}  // namespace platform
