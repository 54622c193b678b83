/*
 * Resolves the running battle's objects afresh on each call, going from the game manager to its
 * level and then to the level's fighter or camera, and gives null at the first missing link.
 */
#include "battle/Battle.h"

#include "battle/CameraController.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "fighters/CatController.h"
#include "fighters/PlayerController.h"

namespace Battle {

LevelManager* Level() { return GameManager::instance ? GameManager::instance->LM.Get() : nullptr; }

PlayerController* Hero() {
    LevelManager* level = Level();
    return level ? level->player.Get() : nullptr;
}

CatController* Cat() {
    LevelManager* level = Level();
    return level ? level->cat.Get() : nullptr;
}

CameraController* Camera() {
    LevelManager* level = Level();
    return level ? level->cameraController.Get() : nullptr;
}

}  // namespace Battle
