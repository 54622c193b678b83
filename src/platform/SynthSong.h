#pragma once
#include <string>

#include "platform/SoundSynth.h"

namespace platform {

// A tune written as text, one character an eighth note, eight to a bar: a lead over a bass line
// and a soft chord pad, with optional drums. The pattern plays `repeats` times in its clip, so
// its tempo follows from the clip's length.
struct SynthSong {
    int root = 57;  // MIDI note of the key (57 is A3)
    bool minor = false;
    // Lead: '0'-'9' and 'a'-'e' are scale degrees from the octave above the root, '-' holds the
    // note before, '.' rests.
    std::string melody;
    // One scale degree ('0'-'6') a bar: the bass and the pad follow it; it cycles if short.
    std::string chords;
    bool drums = false;
    bool loops = true;  // false: a jingle that plays once and rings out
    int repeats = 1;
    Wave lead = Wave::Triangle;

    SynthRecipe Recipe(float clipLength) const;
};

}  // namespace platform
