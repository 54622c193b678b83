#pragma once
#include <limits>

#include "platform/Math.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace platform {

// What one cycle of an effect emits; the window backend draws the particles from these values and
// the effect's play time, so headless runs need no simulation.
struct ParticleEmission {
    int count = 20;            // all emitted at the start of each cycle
    float lifetime = 0.6f;     // seconds
    float speed = 3;           // world units a second, outwards from the effect's position
    float size = 0.15f;        // world units
    Color color;               // multiplies the picture
    Sprite* sprite = nullptr;  // each particle's picture, sized by `size` across; null: a soft spot
};

// A burst of particles on game time. With playOnEnable it starts whenever its object is activated,
// which is how pooled effects fire when they are spawned.
class ParticleEffect : public Renderer {
public:
    bool playOnEnable = true;
    float duration = 1;  // seconds of one cycle
    bool loop = false;
    ParticleEmission emission;

    void Play();
    // Ends the emission; particles already out live their lifetime.
    void Stop();
    void MoveTo(Vec3 position);
    bool IsPlaying() const { return playing_; }
    // Emitting, or particles still out.
    bool IsAlive() const;
    // Game seconds since Play.
    float PlayTime() const { return time_; }

    bool IsVisible() const override { return IsAlive(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float kNever = -std::numeric_limits<float>::infinity();
    bool playing_ = false;
    float time_ = 0;
    float emissionEnd_ = kNever;
};

}  // namespace platform
