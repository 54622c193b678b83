/*
 * Starts a 0.1 second transition to "Intro" with a music change, if a SceneFlow exists.
 */
#include "core/SceneRestart.h"

#include "core/GameManager.h"
#include "core/SceneEntry.h"
#include "core/SceneFlow.h"

void SceneRestart::Awake() {
    RequireGameState(*this);
}

void SceneRestart::Start() {
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Intro", kToIntro, true);
}
