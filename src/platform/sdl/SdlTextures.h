#pragma once
#include <SDL.h>

#include <unordered_map>

#include "platform/Sprite.h"

namespace platform::sdl {

// One renderer's textures of the loaded sprites, made on first use from the sprites' surfaces.
class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // Null for a sprite without pixels (the headless placeholder).
    SDL_Texture* Of(const Sprite* sprite);

private:
    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, SDL_Texture*> textures_;
};

}  // namespace platform::sdl
