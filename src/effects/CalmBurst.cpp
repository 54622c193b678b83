#include "effects/CalmBurst.h"

#include "core/AccessOptions.h"
#include "platform/GameObject.h"

void CalmBurst::Awake() {
    effect_ = GetComponent<platform::ParticleEffect>();
    if (effect_) bright_ = effect_->emission;
}

// Every frame, so that an option changed between two bursts holds for the next one.
void CalmBurst::Update() {
    if (!effect_) return;
    effect_->emission = Accessibility::Options().calmMotion ? Calm(bright_) : bright_;
}

platform::ParticleEmission CalmBurst::Calm(platform::ParticleEmission bright) {
    bright.color.a *= kAlpha;
    bright.speed *= kSpeed;
    bright.size *= kSize;
    return bright;
}
