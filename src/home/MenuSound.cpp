/*
 * Plays a menu sound only while both GameManager and SoundManager exist, and otherwise stays
 * silent.
 */
#include "home/MenuSound.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"

namespace MenuSound {

void Play(int slot) {
    GameManager* gm = GameManager::instance;
    if (gm && SoundManager::instance) SoundManager::instance->PlaySound(slot);
}

}  // namespace MenuSound
