#pragma once
// What the window references share: a 1280x720 window with the renderer the game picks, and one
// full-window picture with alpha to blend.
#include <SDL.h>

#include <filesystem>

struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;

    // After SDL_Init; false when no window opens.
    bool Open() {
        window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                  720, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (!renderer) return false;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 180));
        picture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        return true;
    }
    void Frame() {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    ~BareWindow() {
        if (picture) SDL_DestroyTexture(picture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    // Before SDL_Init: the game's choice on a machine without a GPU, SDL's software renderer.
    static void PreferSoftwareWithoutGpu() {
        if (std::filesystem::exists("/dev/dri")) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
};
