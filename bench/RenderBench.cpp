// One frame drawn by the software renderer at 1280x720: 300 world sprites (some turned, flipped,
// tinted, scrolled) through an orthographic camera, and 40 labels on a canvas. Target: 6 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSpriteLoader.h"

using namespace platform;

namespace {

// A 64x64 round token with a soft edge, like most of the game's small sprites.
std::unique_ptr<Sprite> Token() {
    auto dir = std::filesystem::temp_directory_path() / "brawler_render_bench";
    std::filesystem::create_directories(dir);
    sdl::RgbaImage image{64, 64, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = (x - 31.5f) / 32, dy = (y - 31.5f) / 32;
            // Opaque up to 28 pixels from the centre, then alpha falls linearly to zero at 32:
            // pixel (61, 31) lies 0.922 of the radius out and gets alpha 159, while the corners go
            // negative and clamp to 0.
            float edge = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 8);
            // Appended row by row, since the pixel list starts empty; red peaks at 255 and green
            // at 183, so neither wraps its byte.
            image.pixels.insert(image.pixels.end(),
                                {uint8_t(200 + x), uint8_t(120 + y), 60, uint8_t(edge * 255)});
        }
    sdl::PngFile::Write((dir / "token.png").string(), image);
    return sdl::SdlSpriteLoader(dir).Load("token");
}

// The renderers hold bare pointers to the one token, which the scene owns; its initializer runs
// before the constructor body that hands it out.
struct Scene {
    Engine engine;
    std::unique_ptr<Sprite> token = Token();
    Scene() {
        GameObject* cam = engine.CreateObject("camera");
        cam->tag = "MainCamera";
        // Half the view's height: 720 / (2 * 3.6) = 100. The view reaches 6.4 units to each side,
        // so the positions below keep every sprite's centre on screen.
        cam->AddComponent<Camera>()->orthographicSize = 3.6f;  // 100 pixels a unit
        // Seeded before the first draw, so that every run measures the same layout.
        Random::Seed(7);
        for (int i = 0; i < 300; ++i) {
            auto* r = engine.CreateObject("sprite")->AddComponent<SpriteRenderer>();
            r->sprite = token.get();
            r->sortingOrder = i % 7;
            Transform& t = r->transform();
            t.localPosition = {Random::Range(-6.2f, 6.2f), Random::Range(-3.4f, 3.4f), 0};
            // The strides overlap: sprites whose index divides by 30 are turned, flipped, tinted
            // and scrolled at once.
            if (i % 3 == 0) t.localRotation = Random::Range(0.0f, 360.0f);
            r->flipX = i % 2 == 0;
            if (i % 5 == 0) r->color = {1, 0.8f, 0.8f, 0.7f};
            if (i % 10 == 0) r->textureOffset = {0.3f, 0};
        }
        GameObject* canvas = engine.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 40; ++i) {
            GameObject* go = engine.CreateObject("label", canvas);
            // Five columns by eight rows: label 39 lands in column 4, row 7, at (800, 390).
            go->transform.localPosition = {-800.0f + (i % 5) * 400, -450.0f + (i / 5) * 120, 0};
            auto* label = go->AddComponent<Text>();
            label->size = {380, 80};
            label->fontSize = 28 + (i % 4) * 8;
            // The number makes each label's text different, with Cyrillic and Latin alternating.
            label->text = i % 2 ? "Очки: " + std::to_string(i * 125) : "Stage " + std::to_string(i);
        }
    }
};

void BM_SoftwareFrame_300Sprites_40Labels(benchmark::State& state) {
    Scene scene;
    sdl::SdlOffscreen screen(1280, 720);
    if (!screen.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    screen.Render(scene.engine);  // labels and textures made once, as in a running game
    // The engine is not stepped here, so each iteration draws the same scene and only rendering is
    // timed.
    for (auto _ : state) screen.Render(scene.engine);
}
BENCHMARK(BM_SoftwareFrame_300Sprites_40Labels)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
