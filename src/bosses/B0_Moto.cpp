/*
 * Turns the bike's animation events into calls: the end of a loop goes to the boss, the sound
 * event to the sound manager. Awake binds both by name, and Init must fetch the animator before
 * Play or Stop has any effect.
 */
#include "bosses/B0_Moto.h"

#include "audio/SoundManager.h"
#include "bosses/BossVoice.h"
#include "bosses/Boss_1.h"
#include "core/GameManager.h"

namespace {
constexpr int kEngineSound = 54;
}  // namespace

void B0_Moto::Awake() {
    BindEvent("EndAnimation", [this] { EndAnimation(); });
    BindEvent("Sund", [this] { Sund(); });
}

void B0_Moto::Init() {
    animator = GetComponent<platform::Animator>();
    Play();
    StartRoutine("Voice", BossVoice());
}

void B0_Moto::Play() {
    if (animator) animator->Play();
}

void B0_Moto::Stop() {
    if (animator) animator->SetEnabled(false);
}

void B0_Moto::StopVoice() {
    // Must be the name Init started the routine under.
    StopRoutine("Voice");
}

void B0_Moto::EndAnimation() {
    if (boss) boss->End_Moto_Animation();
}

void B0_Moto::Sund() {
    GameManager* gm = GameManager::instance;
    if (gm && SoundManager::instance) SoundManager::instance->PlaySound(kEngineSound);
}
