/*
 * Turns the text of a tune into a list of timed synth notes. Recipe derives the length of an
 * eighth from the clip length, then a Writer lays down the lead for the whole pattern and adds
 * bass, pad and drums bar by bar. The parts share that eighth and append to one recipe, so notes
 * are grouped by part and not sorted by start time.
 */
#include "platform/SynthSong.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Twelve semitones double the frequency, counted from note 69 at 440 Hz: note 57 gives 440 * 2^-1
// = 220.
float Hz(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

int Degree(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'e') return c - 'a' + 10;
    return -1;
}

struct Writer {
    const SynthSong& song;
    float eighth;
    SynthRecipe recipe;

    // Degrees above 6 roll into the next octave. In major with root 57, degree 9 at octave 1 is 57
    // + 12 * (1 + 1) + 4 = 85.
    int Note(int degree, int octave) const {
        const auto& scale = song.minor ? kMinor : kMajor;
        int d = degree % 7;
        return song.root + 12 * (octave + degree / 7) + scale[d];
    }
    void Add(SynthNote n) { recipe.notes.push_back(n); }

    void Melody() {
        const std::string& m = song.melody;
        for (size_t i = 0; i < m.size(); ++i) {
            int d = Degree(m[i]);
            if (d < 0) continue;
            // "4--" holds for three eighths. The outer loop still visits the dashes, but Degree
            // gives -1 for them, so they add nothing.
            size_t held = 1;
            while (i + held < m.size() && m[i + held] == '-') ++held;
            float length = held * eighth;
            Add({i * eighth, length * 0.85f, Hz(Note(d, 1)), 0, song.lead, 0.2f, 0.9f, 0.012f,
                 std::min(0.25f, length * 0.5f)});
        }
    }
    void Bar(int bar, int degree) {
        float start = bar * 8 * eighth;
        float bass = Hz(Note(degree, -1));
        if (song.drums) {
            for (int e = 0; e < 8; ++e)
                Add({start + e * eighth, eighth * 0.55f, bass, 0, Wave::Triangle, 0.3f, 3, 0.006f,
                     0.04f});
        } else {
            Add({start, eighth * 3.5f, bass, 0, Wave::Triangle, 0.32f, 1.2f, 0.01f, 0.12f});
            Add({start + 4 * eighth, eighth * 2.5f, bass, 0, Wave::Triangle, 0.26f, 1.2f, 0.01f,
                 0.12f});
            Add({start + 6 * eighth, eighth * 1.5f, Hz(Note(degree + 4, -1)), 0, Wave::Triangle,
                 0.2f, 1.5f, 0.01f, 0.1f});
        }
        // Steps of two scale degrees stack a triad; the slightly detuned pair on each tone beats
        // slowly.
        for (int step : {0, 2, 4})
            for (float detune : {0.997f, 1.003f})
                Add({start, eighth * 7.5f, Hz(Note(degree + step, 0)) * detune, 0, Wave::Sine,
                     0.035f, 0.15f, 0.25f, 0.5f});
        if (song.drums) Drums(start);
    }
    void Drums(float start) {
        for (int e : {0, 4})
            Add({start + e * eighth, 0.12f, 130, 45, Wave::Sine, 0.55f, 14, 0.002f, 0.05f});
        for (int e : {2, 6}) {
            Add({start + e * eighth, 0.09f, 2600, 1100, Wave::Noise, 0.22f, 22, 0.002f, 0.05f});
            Add({start + e * eighth, 0.06f, 200, 160, Wave::Sine, 0.18f, 25, 0.002f, 0.03f});
        }
        for (int e = 1; e < 8; e += 2)
            Add({start + e * eighth, 0.025f, 8000, 0, Wave::Noise, 0.06f, 60, 0.001f, 0.02f});
    }
};

}  // namespace

SynthRecipe SynthSong::Recipe(float clipLength) const {
    // Rounds up, so 9 characters make 2 full bars of backing.
    size_t bars = (melody.size() + 7) / 8;
    if (bars == 0 || repeats <= 0) return {};
    // A jingle leaves its last quarter of the clip for ringing out.
    float pattern = loops ? clipLength / repeats : clipLength * 0.75f;
    // A looping 8 second clip with 2 repeats and 16 characters has a 4 second pattern and eighths
    // of 0.25 seconds.
    Writer w{*this, pattern / (bars * 8), {}};
    w.Melody();
    for (size_t bar = 0; bar < bars; ++bar)
        w.Bar(static_cast<int>(bar), chords.empty() ? 0 : Degree(chords[bar % chords.size()]));
    if (loops) w.recipe.loopLength = pattern;
    return w.recipe;
}

}  // namespace platform
