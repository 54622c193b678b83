#pragma once
#include <functional>

namespace platform {
class Engine;
}

// The player's accessibility options. They are kept in the program's settings file, not in the
// save, and each starts at the game's usual look and difficulty.
struct AccessOptions {
    static constexpr int kTextSizes[] = {100, 125, 150};  // percent
    static constexpr float kAssistDamage =
        0.6f;                                 // share of an enemy's hit the hero takes in assist
    static constexpr float kCalmPace = 0.5f;  // speed of a damage number's flight, calm motion

    int textSize = 100;        // percent of every label's own size, one of kTextSizes
    bool captionBand = false;  // captions on an opaque band instead of the see-through one
    bool calmMotion = false;   // no camera shake or flashes, slower number throws
    bool assist = false;       // enemies deal kAssistDamage of their damage

    bool operator==(const AccessOptions&) const = default;

    static bool IsTextSize(int percent);
    float TextScale() const { return static_cast<float>(textSize) / 100.0f; }
    int NextTextSize() const;  // the one after textSize, round to the first
    // An enemy's hit as the hero takes it: kAssistDamage of it in assist mode, rounded, and at
    // least 1 when the hit did any harm.
    int Hit(int power) const;
};

// Where the running game keeps its options; the program sets the way they are kept between runs.
namespace Accessibility {

// The running game's options, or the defaults before its scene flow exists.
const AccessOptions& Options();
// Takes effect at once (the text size on every label of the next frame) and is kept for the next
// start.
void Change(const AccessOptions& options);
// What the engine draws from them.
void Apply(platform::Engine& engine, const AccessOptions& options);

}  // namespace Accessibility
