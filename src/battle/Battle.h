#pragma once
#include "platform/Ref.h"

class LevelManager;
class CameraController;
class BattleState;

// The way into the running battle for the game code that acts on it (enemies, bosses, fighters,
// the HUD). Each reads null outside a battle and once its object is gone, so callers check the
// one pointer they use instead of a chain. The fighters are reached through fighters/Fighters.h.
namespace Battle {

// The level of the running battle, set by the level when it starts.
extern platform::Ref<LevelManager> LM;

LevelManager* Level();
CameraController* Camera();
// The battle's live state: null outside a battle.
BattleState* State();
// The operations the QA driver may call on the running battle.
void RegisterOperations();

}  // namespace Battle
