#pragma once
#include "platform/Component.h"
#include "platform/ParticleEffect.h"

// A burst of light (a death puff, a hit, the grenade's blast) on its object's particle effect.
// Under calm motion it is drawn as a soft glow instead of a flash: fainter, slower and smaller,
// still where the blow landed; otherwise it is the burst the effect was made with.
class CalmBurst : public platform::Component {
public:
    static constexpr float kAlpha = 0.35f;  // of the burst's own
    static constexpr float kSpeed = 0.4f;
    static constexpr float kSize = 0.7f;

    void Awake() override;
    void Update() override;

    // What a bright burst becomes under calm motion.
    static platform::ParticleEmission Calm(platform::ParticleEmission bright);

private:
    platform::ParticleEffect* effect_ = nullptr;
    platform::ParticleEmission bright_;
};
