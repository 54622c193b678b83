#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"
#include "platform/TextFit.h"

namespace {

using platform::FittedText;
using platform::Text;

// Every letter (and space) half the pixel size wide; lines a pixel size and a fifth apart.
struct EvenFont : platform::TextMetrics {
    int LineWidth(const std::string& line, int pixelSize, bool) override {
        return static_cast<int>(line.size()) * pixelSize / 2;
    }
    int LineSkip(int pixelSize, bool) override { return pixelSize * 6 / 5; }
    int Ring(int) override { return 2; }
};

TEST(TextFit, LinesBreakAtSpacesKeepTheirOwnBreaksAndAWideWordStaysWhole) {
    EvenFont font;
    struct Case {
        const char* text;
        float boxWidth;
        const char* lines;
        bool fits;
    };
    // 20 px letters 10 px wide, a box 200 px tall (eight lines).
    const Case cases[] = {
        {"one two three", 200, "one two three", true},
        {"one two three", 100, "one two\nthree", true},
        {"Reset\ndata", 500, "Reset\ndata", true},
        {" current words", 100, " current\nwords", true},
        {"unbreakable", 100, "unbreakable", false},
    };
    for (const Case& c : cases) {
        FittedText fitted = platform::LayOutText(font, c.text, 20, false, false, {c.boxWidth, 200});
        EXPECT_EQ(fitted.lines, c.lines) << c.text;
        EXPECT_EQ(fitted.fits, c.fits) << c.text;
    }
}

TEST(TextFit, ALabelGrowsWithTheTextSizeUntilItsBoxIsFullButNeverBelowItsOwnSize) {
    EvenFont font;
    struct Case {
        const char* text;
        platform::Vec2 box;
        float scale;
        int pixels;
        bool fits;
    };
    const Case cases[] = {
        {"Settings", {400, 100}, 1.0f, 40, true},   // as it always was
        {"Settings", {400, 100}, 1.5f, 60, true},   // room to grow: the full 150 %
        {"Settings", {200, 100}, 1.5f, 48, true},   // near the largest that fits (50), by steps
        {"Settings", {400, 50}, 1.5f, 42, true},    // a line's height decides too
        {"Settings", {100, 100}, 1.5f, 40, false},  // too small even at its own size: left so
        {"two words", {200, 120}, 1.5f, 48, true},  // broken onto two lines to fit
    };
    for (const Case& c : cases) {
        Text label;
        label.text = c.text;
        label.fontSize = 40;
        label.size = c.box;
        FittedText fitted = platform::FitLabel(font, label, 1, c.scale);
        EXPECT_EQ(fitted.pixelSize, c.pixels) << c.text << " in " << c.box.x << "x" << c.box.y;
        EXPECT_EQ(fitted.fits, c.fits) << c.text << " in " << c.box.x << "x" << c.box.y;
        if (c.fits) {
            EXPECT_LE(fitted.size.x, c.box.x);
            EXPECT_LE(fitted.size.y, c.box.y);
        }
    }
}

}  // namespace
