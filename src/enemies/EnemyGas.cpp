/*
 * Starts the cloud first, then leaves damage and sound to the base attack.
 */
#include "enemies/EnemyGas.h"

void EnemyGas::Attack() {
    if (ps) ps->Play();
    EnemyBase::Attack();
}
