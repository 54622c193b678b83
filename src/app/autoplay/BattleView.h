#pragma once
#include "app/autoplay/BotTurn.h"

// What the bot reads off a battle, as a player sees it: the enemies drawn inside the camera's
// view whose health bars still show some red.
namespace BattleView {
// Enemies in sight with health left: an enemy's own bar over its head, or the HUD's boss bar for
// one that has none. An enemy whose bar is hidden (a worm under the ground) is not counted.
int EnemiesInSight(BotTurn& t);
}  // namespace BattleView
