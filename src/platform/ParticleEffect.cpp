/*
 * Runs an effect on its own clock without simulating particles: the play time and the moment
 * emission ended are enough to tell whether anything is still out.
 */
#include "platform/ParticleEffect.h"

#include <limits>

#include "platform/Engine.h"

namespace platform {

void ParticleEffect::Play() {
    playing_ = true;
    time_ = 0;
    emissionEnd_ = std::numeric_limits<float>::infinity();
}

void ParticleEffect::Stop() {
    if (!playing_) return;
    playing_ = false;
    emissionEnd_ = time_;
}

void ParticleEffect::MoveTo(Vec3 position) {
    transform().SetPosition(position);
}

bool ParticleEffect::IsAlive() const {
    // With a lifetime of 0.6 and emission ended at 1, the effect is alive until time 1.6.
    return playing_ || time_ < emissionEnd_ + emission.lifetime;
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    // A switched-off effect leaves nothing behind on screen.
    playing_ = false;
    emissionEnd_ = kNever;
    Renderer::OnDisable();
}

void ParticleEffect::Update() {
    if (!IsAlive()) return;
    time_ += GetEngine().time.deltaTime;
    if (playing_ && !loop && time_ >= duration) {
        playing_ = false;
        // Taken from the cycle, not from the time reached, so a long frame does not prolong the
        // effect.
        emissionEnd_ = duration;
    }
}

}  // namespace platform
