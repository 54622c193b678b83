// The reference for the window's frame pacing: a bare SDL loop that clears, blends one
// full-window picture with alpha and presents, paced by the game's own frame clock, for N frames
// (default 1200). Prints how many frames started more than 20 ms after the one before. Run it
// beside `brawler --window --frame-stats` under the same load.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "BareWindow.h"
#include "app/FrameClock.h"

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 1200;
    BareWindow::PreferSoftwareWithoutGpu();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    long late = 0;
    {
        BareWindow w;
        if (!w.Open()) return 1;
        FrameClock clock(60);
        double last = -1;
        for (long i = 0; i < frames; ++i) {
            double start = Now();
            if (last >= 0 && start - last > 0.020) ++late;
            last = start;
            clock.Tick(start);
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            w.Frame();
            clock.WaitForNext(Now, [](int ms) { SDL_Delay(static_cast<Uint32>(ms)); });
        }
    }
    std::printf("frames %ld, %ld over 20 ms apart\n", frames, late);
    SDL_Quit();
    return 0;
}
