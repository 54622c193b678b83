#pragma once
#include "crafting/ScreenCraft.h"
#include "platform/Button.h"
#include "platform/Engine.h"

namespace content {

struct CraftScreenParts {
    ScreenCraft* screen;      // inactive object until Open
    platform::Button* close;  // the home builder wires it to SceneHome::CloseCraft
};
CraftScreenParts BuildCraftScreen(platform::Engine& e, platform::GameObject* canvas);

}  // namespace content
