#pragma once
#include "platform/Engine.h"
#include "safe/SceneCase.h"

// The safe screen: a panel on the home canvas with the safe, its door and opening clip, the three
// digit wheels, the open and advert buttons, the back button and the thrown items' template.
namespace content {

SceneCase* BuildSafeScreen(platform::Engine& e, platform::GameObject* canvas);

}  // namespace content
