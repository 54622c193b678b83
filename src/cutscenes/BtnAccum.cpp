#include "cutscenes/BtnAccum.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "cutscenes/AccumField.h"
#include "platform/Tween.h"

void BtnAccum::Init() {
    gameObject->SetActive(true);
}

void BtnAccum::Move(int n) {
    state = n;
    TurnTo(n);
}

// A blocked tile ignores the tap before anything else, so a tap right after the solving one
// cannot stop that tile's last turn half way.
void BtnAccum::OnPointerDown() {
    if (!isAvaliable) return;
    Move((state + 3) % 12);
    if (SoundManager::instance) SoundManager::instance->PlaySound(kTurnSound);
    if (auto* field = gameObject->GetComponentInParent<AccumField>()) field->Check();
}

// Stops a turn still running where it has got to, then turns the short way to the angle of state
// n (0, -90, -180 or -270 degrees, up to whole turns), so going from 9 to 0 is one more quarter
// turn clockwise and not three back.
void BtnAccum::TurnTo(int n) {
    platform::Tweens::Kill(gameObject);
    float current = transform().Rotation();
    float target = -90.0f * static_cast<float>(n / 3);
    float step = std::remainder(target - current, 360.0f);
    platform::Tweens::Rotate(gameObject, current + step, kTurnTime);
}

std::string BtnAccum::Describe() const {
    return "state=" + std::to_string(state) + " isAvaliable=" + (isAvaliable ? "true" : "false");
}
