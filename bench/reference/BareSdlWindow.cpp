// The reference for the window's start: a bare SDL program that opens a window with the
// renderer the game asks for, blends one full-window picture with alpha, presents it and stops.
// With --audio it also opens a sound device first, as a program that plays sound does. Compare
// `brawler --window --frames 1` with this, in turn, as whole processes.
#include <cstring>

#include "BareWindow.h"

int main(int argc, char** argv) {
    bool audio = argc > 1 && std::strcmp(argv[1], "--audio") == 0;
    BareWindow::PreferSoftwareWithoutGpu();
    if (SDL_Init(SDL_INIT_VIDEO | (audio ? SDL_INIT_AUDIO : 0)) != 0) return 1;
    SDL_AudioDeviceID device = 0;
    if (audio) {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    {
        BareWindow w;
        if (!w.Open()) return 1;
        w.Frame();
    }
    if (device) SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
