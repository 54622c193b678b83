/*
 * Checks the game state on creation, then moves to the intro; Start tests the instance itself
 * because Awake drops the check's result.
 */
#include "core/SceneRestart.h"

#include "core/GameManager.h"
#include "core/SceneEntry.h"

void SceneRestart::Awake() {
    RequireGameState(*this);
}

void SceneRestart::Start() {
    if (GameManager* gm = GameManager::instance) gm->TransitionToScene("Intro", kToIntro, true);
}
