#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Camera.h"
#include "platform/ParticleEffect.h"
#include "platform/sdl/SdlCopyCache.h"
#include "platform/sdl/SdlDrawSink.h"
#include "platform/sdl/SdlTextures.h"

namespace platform::sdl {

// Draws a particle effect from its emission values and play time alone: each cycle's particles
// fly out from the effect's position on fixed directions, slowing, shrinking and fading; pictured
// particles also turn as they fly. A software renderer draws each particle from a copy made at its
// size and turn step (a blend, as a sprite is drawn) rather than as textured triangles, its
// slowest path; a particle whose copy is not made yet is drawn as triangles meanwhile.
class SdlParticles {
public:
    SdlParticles(SDL_Renderer* renderer, SdlDrawSink& sink, SdlTextures& textures,
                 SdlCopyCache& copies);
    ~SdlParticles();
    SdlParticles(const SdlParticles&) = delete;
    SdlParticles& operator=(const SdlParticles&) = delete;

    void Draw(const ParticleEffect& effect, const Camera& camera, Vec2 screen);

private:
    void AddCycle(const ParticleEffect& effect, int cycle, float age, const Camera& camera,
                  Vec2 screen);
    struct Particle {
        SDL_FPoint centre;
        Vec2 half;   // half extents on screen
        float turn;  // radians, clockwise on screen
        SDL_Color color;
    };
    void DrawParticle(const Particle& p, Vec2 screen);
    bool DrawFromCopy(const Particle& p);
    void AddQuad(const Particle& p);
    void FlushQuads();
    SdlDrawSink& sink_;
    SdlTextures& textures_;
    SdlCopyCache& copies_;
    const void* owner_ = nullptr;  // the picture being drawn, for its copies
    SDL_Texture* texture_ = nullptr;
    SDL_Rect whole_{};            // the texture's extent
    SDL_Texture* dot_ = nullptr;  // a soft round spot
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform::sdl
