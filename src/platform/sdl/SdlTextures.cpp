#include "platform/sdl/SdlTextures.h"

namespace platform::sdl {

SdlTextures::~SdlTextures() {
    for (auto& [sprite, texture] : textures_) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTextures::Of(const Sprite* sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    auto [it, made] = textures_.try_emplace(sprite, nullptr);
    if (made) {
        it->second =
            SDL_CreateTextureFromSurface(renderer_, static_cast<SDL_Surface*>(sprite->texture));
        if (it->second) {
            SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(it->second, SDL_ScaleModeLinear);
        }
    }
    return it->second;
}

}  // namespace platform::sdl
