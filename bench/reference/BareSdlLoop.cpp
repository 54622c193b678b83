// The reference for the window's frame pacing: a bare SDL loop that clears, blends one
// full-window picture with alpha and presents, paced by the game's own frame clock, for N frames
// (default 1200). Prints how many frames started more than 20 ms after the one before. Run it
// beside `brawler --window --frame-stats` under the same load.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/FrameClock.h"

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 1200;
    if (!std::filesystem::exists("/dev/dri")) {  // the game's choice without a GPU
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 120, 40, 180));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    FrameClock clock(60);
    long late = 0;
    double last = -1;
    for (long i = 0; i < frames; ++i) {
        double start = Now();
        if (last >= 0 && start - last > 0.020) ++late;
        last = start;
        clock.Tick(start);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        clock.WaitForNext(Now, [](int ms) { SDL_Delay(static_cast<Uint32>(ms)); });
    }
    std::printf("frames %ld, %ld over 20 ms apart\n", frames, late);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
