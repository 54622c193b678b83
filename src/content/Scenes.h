#pragma once
#include "core/GameSettings.h"
#include "platform/Engine.h"

namespace content {

// Registers every scene of the game with its builder.
void RegisterScenes(platform::Engine& engine, const GameSettings& settings);

}  // namespace content
