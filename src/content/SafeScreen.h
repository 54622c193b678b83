#pragma once
#include "platform/Engine.h"
#include "safe/SceneCase.h"

namespace content {

SceneCase* BuildSafeScreen(platform::Engine& e, platform::GameObject* canvas);

}  // namespace content
