/*
 * Takes a null GameManager::instance to mean that the game has not started.
 */
#include "core/SceneEntry.h"

#include "core/GameManager.h"
#include "platform/Engine.h"

bool RequireGameState(platform::Component& controller) {
    if (GameManager::instance) return true;
    controller.GetEngine().LoadScene("Loader");
    return false;
}
