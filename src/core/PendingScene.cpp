/*
 * Runs the shared game-state check and ignores its result, since no set-up follows.
 */
#include "core/PendingScene.h"

#include "core/SceneEntry.h"

void PendingScene::Awake() { RequireGameState(*this); }
