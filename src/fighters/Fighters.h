#pragma once

class PlayerController;
class CatController;
class BattleEnemy;

// The running battle's fighters, for the game code above them (enemies, bosses): each reads null
// outside a battle and once its object is gone.
namespace Battle {

PlayerController* Hero();
CatController* Cat();

// What the fighters read of the battle's live state, as the fields read outside a battle: no
// enemies, the nearest enemy's front at 0.
bool NoEnemies();
float EnemyFront();
BattleEnemy* FirstEnemy();
// The camera follows the one of the fighters furthest ahead.
void LeadCamera(float x);

}  // namespace Battle
