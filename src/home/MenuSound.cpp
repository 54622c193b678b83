/*
 * Passes a sound slot on, and stays silent without a sound manager.
 */
#include "home/MenuSound.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"

namespace MenuSound {

void Play(int slot) {
    GameManager* gm = GameManager::instance;
    if (gm && gm->SM) gm->SM->PlaySound(slot);
}

}  // namespace MenuSound
