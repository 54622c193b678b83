#pragma once
#include "platform/Engine.h"

namespace content {

// "Battle": a fresh level each time: camera, backdrop, ground, hero, cat, pool, HUD and the level
// manager with its templates.
void BuildBattleScene(platform::Engine& engine);

}  // namespace content
