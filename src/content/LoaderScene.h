#pragma once
#include "platform/Engine.h"

namespace content {

// "Loader": the persistent components (game state, sound manager with its channels, the fade
// canvas) and the loading screen with its bar.
void BuildLoaderScene(platform::Engine& engine);

}  // namespace content
