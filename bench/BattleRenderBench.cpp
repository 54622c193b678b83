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
#include "ScreenOfOneBlend.h"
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

// BATTLE_RENDER_SHOT=PREFIX saves, before the measurement, frames as the running renderer draws
// them beside the same frames drawn by a fresh one, which has no copies and scales every picture
// as it draws it: PREFIX_N.png and PREFIX_N_direct.png, at `points` points of the zoom (its
// start, middle and end) or once.
template <typename Next>
void SaveShots(const std::string& prefix, BusiestLevel& level, sdl::SdlOffscreen& screen,
               Next& next, int points, const long& frame) {
    for (int point = 0; point < points; ++point) {
        while (points > 1 && frame % 600 != point * 150) {
            next();
            screen.Render(level.engine);
        }
        std::string name = prefix + "_" + std::to_string(point);
        screen.Save(name + ".png");
        sdl::SdlOffscreen fresh(1280, 720);
        fresh.Render(level.engine);
        fresh.Save(name + "_direct.png");
    }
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
    if (const char* shot = std::getenv("BATTLE_RENDER_SHOT"))
        SaveShots(std::string(shot) + (zoom ? "_zoom" : "_battle"), *level, screen, next,
                  zoom ? 3 : 1, frame);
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

// A battle's camera size is set once at its start: no game path zooms while fighting, so this
// times the drawing's scaling steps alone, not a frame a player sees.
void BM_BattleFrameZooming(benchmark::State& state) {
    RunBattleFrames(state, true);
    state.SetLabel("no game path zooms mid-battle");
}
BENCHMARK(BM_BattleFrameZooming)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK(bench::BM_ScreenOfOneBlend)->Unit(benchmark::kMillisecond);  // the reference

}  // namespace
BENCHMARK_MAIN();
