#pragma once
#include "content/BattleHud.h"
#include "platform/Engine.h"

class PlayerController;
class CatController;

namespace content {

// "Battle": a fresh level each time: camera, backdrop, ground, hero, cat, pool, HUD and the level
// manager with its templates.
void BuildBattleScene(platform::Engine& engine);
// The fighters hear their attack buttons' orders, and the hero the end of the coffee's boost.
void ListenToTheHud(const BattleHud& hud, PlayerController& player, CatController& cat);

}  // namespace content
