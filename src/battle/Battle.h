#pragma once

class LevelManager;
class PlayerController;
class CatController;
class CameraController;

// The way into the running battle for the game code that acts on it (enemies, bosses, fighters,
// the HUD). Each reads null outside a battle and once its object is gone, so callers check the
// one pointer they use instead of a chain.
namespace Battle {

LevelManager* Level();
PlayerController* Hero();
CatController* Cat();
CameraController* Camera();

}  // namespace Battle
