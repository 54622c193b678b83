// What a battle draws, drawn by the software renderer at 1280x720: the busiest level mid-fight
// through the battle's own camera (about 55 pixels a unit for art made at 100), with its backdrop,
// ground, mirrored and turned parts, tinted damage numbers, particles and the HUD. The engine's
// frame runs between draws untimed. Target: 4 ms a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BusiestLevel.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSpriteLoader.h"

using namespace platform;
using bench::BusiestLevel;

namespace {

std::unique_ptr<BusiestLevel> DrawnLevel() {
    Resources::SetSpriteLoader(std::make_unique<sdl::SdlSpriteLoader>());
    auto level = std::make_unique<BusiestLevel>();
    level->StartBrawl();
    return level;
}

// `zoom` sweeps the camera from 8 to 5 units over five seconds and back, as a boss's entrance
// zooms it, so the drawn scale changes every frame.
void RunBattleFrames(benchmark::State& state, bool zoom) {
    auto level = DrawnLevel();
    sdl::SdlOffscreen screen(1280, 720);
    if (!screen.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    Camera* camera = Camera::Main(level->engine);
    long frame = 0;
    auto next = [&] {
        level->BrawlFrame();
        if (zoom) {
            float phase = static_cast<float>(frame++ % 600) / 300;
            camera->orthographicSize = 8 - 3 * (phase < 1 ? phase : 2 - phase);
        }
    };
    for (int i = 0; i < 60; ++i) {  // textures decoded and copies made, as in a running game
        next();
        screen.Render(level->engine);
    }
    // BATTLE_RENDER_SHOT=PREFIX keeps the last of those frames, to compare the pictures of two
    // builds: PREFIX.png, or PREFIX_zoom.png mid-zoom.
    if (const char* shot = std::getenv("BATTLE_RENDER_SHOT"))
        screen.Save(std::string(shot) + (zoom ? "_zoom.png" : ".png"));
    for (auto _ : state) {
        state.PauseTiming();
        next();
        state.ResumeTiming();
        screen.Render(level->engine);
    }
    state.counters["objects"] = static_cast<double>(level->engine.ObjectCount());
}

void BM_BattleFrame(benchmark::State& state) {
    RunBattleFrames(state, false);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_BattleFrameZooming(benchmark::State& state) {
    RunBattleFrames(state, true);
}
BENCHMARK(BM_BattleFrameZooming)->Unit(benchmark::kMillisecond)->MinTime(2);

// The reference beside them: one blended 1280x720 picture copied at 1:1, every pixel of the
// screen touched once, as the cheapest frame that covers the screen.
void BM_ScreenOfOneBlend(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, 1280, 720);
    if (!picture) {
        state.SkipWithError("no software renderer");
        return;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_ScreenOfOneBlend)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
