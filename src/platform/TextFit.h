#pragma once
#include <string>
#include <unordered_map>

#include "platform/Math.h"

namespace platform {

class Text;

// How the drawing font measures text, in pixels at a pixel size: one line's width, the distance
// from one line to the next, and how far an outline ring reaches past the letters.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int LineWidth(const std::string& line, int pixelSize, bool bold) = 0;
    virtual int LineSkip(int pixelSize, bool bold) = 0;
    virtual int Ring(int pixelSize) = 0;
};

// A label as it is drawn: its lines, their pixel size and the room they take.
struct FittedText {
    std::string lines;  // broken with '\n' where they wrap
    int pixelSize = 0;
    Vec2 size;          // pixels, the outline ring included
    bool fits = false;  // inside its box
};

// `text` laid out at `pixelSize` for a box of `box` pixels: its own line breaks kept, a line
// longer than the box broken at spaces. A word wider than the box stays whole (and does not fit).
FittedText LayOutText(TextMetrics& metrics, const std::string& text, int pixelSize, bool bold,
                      bool outlined, Vec2 box);

// A label at the player's text scale, drawn smaller step by step until it fits its box, but
// never smaller than its own size: at scale 1 it is drawn as it always was. `canvasScale` maps
// reference pixels to the screen's.
FittedText FitLabel(TextMetrics& metrics, const Text& label, float canvasScale, float textScale);

// FitLabel's answers kept by text, size, box and scale, since measuring takes the font many
// times; emptied when it grows past a bound, so memory stays small however many labels pass.
class TextFitCache {
public:
    explicit TextFitCache(TextMetrics& metrics) : metrics_(metrics) {}
    const FittedText& Fit(const Text& label, float canvasScale, float textScale);

private:
    static constexpr size_t kMaxEntries = 1024;
    TextMetrics& metrics_;
    std::unordered_map<std::string, FittedText> fits_;
};

}  // namespace platform
