#pragma once
#include "platform/Engine.h"

namespace content {

// "Intro", "Cutscene_0" ... "Cutscene_4" and "Final".
void RegisterCutsceneScenes(platform::Engine& engine);

// The ending with its battery puzzle (FinalScene.cpp).
void BuildFinalScene(platform::Engine& e);

}  // namespace content
