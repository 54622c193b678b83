/*
 * Runs the built game without a display, has it write a PNG of the loader at a chosen game time,
 * and samples pixels of that image. LoaderAt produces the image; the test turns canvas points into
 * pixels and compares their colours with loose ranges, so small drawing differences do not matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Canvas.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlPixels.h"
#include "support/ScratchPath.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The loader as the program draws it with no display: `--screenshot` at a game time.
platform::sdl::RgbaImage LoaderAt(float seconds) {
    fs::path dir = ScratchPath("screenshot");
    fs::create_directories(dir);
    fs::path png = dir / ("loader_" + std::to_string(seconds) + ".png");
    std::string command = std::string("env -u DISPLAY ") + BRAWLER_BINARY +
                          " --headless --data-dir " + (dir / "data").string() + " --screenshot " +
                          png.string() + " --at " + std::to_string(seconds) + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    auto image = platform::sdl::PngFile::Read(png.string());
    fs::remove_all(dir);
    // A picture that cannot be read gives a default image; the caller checks the size before it
    // samples pixels.
    return image.value_or(platform::sdl::RgbaImage{});
}

bool Amber(Rgb c) {
    return c.r > 200 && c.g > 110 && c.g < 230 && c.b < 130;
}
bool Dark(Rgb c) {
    return c.r < 70 && c.g < 70 && c.b < 80;
}

}  // namespace

// The bar's fill ends where its value puts it: the fill image spans 1092 reference pixels from
// x = -546, on the bar's line at y = -260.
TEST(Screenshot, TheLoaderBarShowsEachStepAndTheBackdropIsTheNightSky) {
    const platform::Vec2 screen{1280, 720};
    struct Case {
        float at, value;
    } cases[] = {{0.35f, 0.2f}, {0.95f, 0.6f}, {1.55f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.at));
        platform::sdl::RgbaImage image = LoaderAt(c.at);
        ASSERT_EQ(image.width, 1280);
        ASSERT_EQ(image.height, 720);
        // At value 0.2 the end is -546 + 218.4 = -327.6, so the samples lie at -357.6 on the fill
        // and -297.6 past it. The 30 pixels on either side keep them off the edge itself.
        float end = -546 + c.value * 1092;
        platform::Vec2 inside = platform::Canvas::CanvasToScreen({end - 30, -260}, screen);
        EXPECT_TRUE(Amber(PixelAt(image, inside.x, inside.y)))
            << Show(PixelAt(image, inside.x, inside.y));
        // A full bar ends at 546, the end of its span, with no unfilled part to sample.
        if (c.value < 1) {
            platform::Vec2 past = platform::Canvas::CanvasToScreen({end + 30, -260}, screen);
            EXPECT_TRUE(Dark(PixelAt(image, past.x, past.y)))
                << Show(PixelAt(image, past.x, past.y));
        }
        platform::Vec2 sky = platform::Canvas::CanvasToScreen({-40, 500}, screen);
        EXPECT_TRUE(Near(PixelAt(image, sky.x, sky.y), {12, 10, 21}, 14))
            << Show(PixelAt(image, sky.x, sky.y));
    }
}
