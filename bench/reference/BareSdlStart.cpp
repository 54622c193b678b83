// The reference for the game's start-up: a minimal SDL program, linked against SDL alone as such
// a program is, that starts SDL and stops. Compare `brawler --headless --frames 1` with this,
// side by side, as whole processes.
#include <SDL.h>

int main() {
    if (SDL_Init(0) != 0) return 1;
    SDL_Quit();
    return 0;
}
