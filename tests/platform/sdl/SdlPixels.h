/*
 * Gives picture tests the means to read a pixel, compare colours with a tolerance, print them, and
 * measure how far two whole pictures differ. It also makes striped test sprites by writing a PNG
 * and reading it back through the sprite loader.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/Math.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSpriteLoader.h"
#include "support/ScratchPath.h"

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// Coordinates are cut to whole pixels and not checked, so they must lie inside the picture.
inline Rgb PixelAt(const platform::sdl::RgbaImage& image, float x, float y) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const uint8_t* p = &image.pixels[(static_cast<size_t>(iy) * image.width + ix) * 4];
    return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The mean difference of two pictures of one size, per channel, 0-255.
inline double MeanDifference(const platform::sdl::RgbaImage& a, const platform::sdl::RgbaImage& b) {
    // Unequal or empty data counts as the greatest difference, so a "less than" check fails on it.
    // Alpha bytes are averaged in: one colour channel off by 40 everywhere gives 40 / 4 = 10.
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

// A sprite loaded through the real loader from a PNG written for the test: `columns` colours
// side by side, each `cell` pixels square.
inline std::unique_ptr<platform::Sprite> StripeSprite(const std::vector<Rgb>& columns,
                                                      int cell = 8) {
    auto dir = ScratchPath("sprite-test");
    std::filesystem::create_directories(dir);
    platform::sdl::RgbaImage image{cell * static_cast<int>(columns.size()), cell, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Rgb c = columns[x / cell];
            image.pixels.insert(image.pixels.end(),
                                {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
        }
    // The name holds the column count, the first red and the last blue, as in stripes_2_220_230,
    // but not the cell size; the file is written anew on each call and then loaded. The list must
    // not be empty.
    std::string name = "stripes_" + std::to_string(columns.size()) + "_" +
                       std::to_string(columns.front().r) + "_" + std::to_string(columns.back().b);
    EXPECT_TRUE(platform::sdl::PngFile::Write((dir / (name + ".png")).string(), image));
    return platform::sdl::SdlSpriteLoader(dir).Load(name);
}

}  // namespace testing_support
