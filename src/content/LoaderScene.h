#pragma once
#include "core/GameSettings.h"
#include "platform/Engine.h"

class SoundManager;

namespace content {

// The persistent sound manager with its eight channels and the game's clip list.
SoundManager* BuildSoundManager(platform::Engine& engine);

// "Loader": the persistent components (game state, sound manager with its channels, the fade
// canvas, the statistics uploader) and the loading screen with its bar.
void BuildLoaderScene(platform::Engine& engine, const GameSettings& settings = {});

}  // namespace content
