// The home base at rest, drawn by the software renderer at 1280x720 as the window draws it: every
// frame in full, and told to skip unchanged frames, when a frame that shows what the last one
// showed is only looked at. The engine's frame runs between draws untimed, so the home's own
// animations go on. Target: 1 ms a frame at rest.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "ScreenOfOneBlend.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSpriteLoader.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Home after the loader, as a first day finds it, left alone for five seconds.
struct RestingHome {
    Engine engine;
    RestingHome() {
        Log::SetEcho(false);
        Resources::SetSpriteLoader(std::make_unique<sdl::SdlSpriteLoader>());
        content::RegisterScenes(engine, GameSettings{});
        engine.LoadScene("Loader");
        for (int i = 0; i < 30; ++i) engine.Step(kFrame);
        GameManager::instance->Init_vars();
        engine.LoadScene("Home");
        for (int i = 0; i < 300; ++i) engine.Step(kFrame);
    }
    ~RestingHome() { Log::SetEcho(true); }
};

void BM_HomeFrame(benchmark::State& state, bool skipUnchanged) {
    RestingHome home;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        sdl::SdlRenderer frames(renderer);
        frames.SkipUnchangedFrames(skipUnchanged);
        home.engine.input->screenSize = frames.ScreenSize();
        long drawn = 0, count = 0;
        for (int i = 0; i < 60; ++i) frames.Render(home.engine);  // textures, copies, labels
        for (auto _ : state) {
            state.PauseTiming();
            home.engine.Step(kFrame);
            state.ResumeTiming();
            frames.Render(home.engine);
            drawn += frames.Drew();
            ++count;
        }
        state.counters["drawn"] = count ? static_cast<double>(drawn) / count : 0;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

BENCHMARK_CAPTURE(BM_HomeFrame, drawn, false)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(BM_HomeFrame, at_rest, true)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(bench::BM_ScreenOfOneBlend)->Unit(benchmark::kMillisecond);  // the reference

}  // namespace
BENCHMARK_MAIN();
