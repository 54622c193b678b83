#pragma once
// The reference the drawing benchmarks are read against: one blended 1280x720 picture copied at
// 1:1, every pixel of the screen touched once, as the cheapest frame that covers the screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

namespace bench {

inline void BM_ScreenOfOneBlend(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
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

}  // namespace bench
