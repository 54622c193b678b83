/*
 * Gives the fighters null-tolerant access to the running battle: lookups go through the level or
 * the battle state and fall back to null, 0 or no enemies when there is none.
 */
#include "fighters/Fighters.h"

#include "battle/Battle.h"
#include "battle/BattleEnemy.h"
#include "battle/BattleState.h"
#include "battle/LevelManager.h"
#include "fighters/CatController.h"
#include "fighters/PlayerController.h"

namespace Battle {

// The level's fighters are the ones the battle scene made: a hero and a cat.
PlayerController* Hero() {
    LevelManager* level = Level();
    // The cast is unchecked, so the level's player must really be a PlayerController.
    return level ? static_cast<PlayerController*>(level->player.Get()) : nullptr;
}

CatController* Cat() {
    LevelManager* level = Level();
    return level ? static_cast<CatController*>(level->cat.Get()) : nullptr;
}

bool NoEnemies() {
    const BattleState* state = State();
    return !state || state->enemyArr.empty();
}

float EnemyFront() {
    const BattleState* state = State();
    return state ? state->enPos : 0;
}

// First in the list, which need not be the nearest.
BattleEnemy* FirstEnemy() {
    return NoEnemies() ? nullptr : State()->enemyArr.front().Get();
}

void LeadCamera(float x) {
    BattleState* state = State();
    // The camera target never moves back: at 12, a call with 11 changes nothing.
    if (state && state->camPosX < x) state->camPosX = x;
}

}  // namespace Battle
