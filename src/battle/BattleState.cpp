/*
 * Lends three of the state's members to the game state's table by address. The destructor takes
 * them back under the same names and addresses, so the table keeps no pointer into a dead state.
 */
#include "battle/BattleState.h"

#include "core/GameStateFields.h"

BattleState::~BattleState() {
    DetachFields();
}

void BattleState::AttachFields() {
    GameStateFields::Attach("isGameplayStart", &isGameplayStart);
    GameStateFields::Attach("camPosX", &camPosX);
    GameStateFields::Attach("enPos", &enPos);
}

void BattleState::DetachFields() {
    GameStateFields::Detach("isGameplayStart", &isGameplayStart);
    GameStateFields::Detach("camPosX", &camPosX);
    GameStateFields::Detach("enPos", &enPos);
}

void BattleState::GameplayStart() {
    if (!isGameplayStart) isGameplayStart = true;
}

void BattleState::GameplayStop() {
    if (isGameplayStart) isGameplayStart = false;
}
