#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Camera.h"
#include "platform/ParticleEffect.h"
#include "platform/sdl/SdlDrawSink.h"
#include "platform/sdl/SdlTextures.h"

namespace platform::sdl {

// Draws a particle effect from its emission values and play time alone: each cycle's particles
// fly out from the effect's position on fixed directions, slowing, shrinking and fading; pictured
// particles also turn as they fly.
class SdlParticles {
public:
    SdlParticles(SDL_Renderer* renderer, SdlDrawSink& sink, SdlTextures& textures);
    ~SdlParticles();
    SdlParticles(const SdlParticles&) = delete;
    SdlParticles& operator=(const SdlParticles&) = delete;

    void Draw(const ParticleEffect& effect, const Camera& camera, Vec2 screen);

private:
    void AddCycle(const ParticleEffect& effect, int cycle, float age, const Camera& camera,
                  Vec2 screen);
    void AddQuad(SDL_FPoint centre, Vec2 half, float turn, SDL_Color color);
    SDL_Renderer* renderer_;
    SdlDrawSink& sink_;
    SdlTextures& textures_;
    SDL_Texture* dot_ = nullptr;  // a soft round spot
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform::sdl
