#pragma once
#include "crafting/ScreenCraft.h"
#include "platform/Button.h"
#include "platform/Engine.h"

// The crafting screen: its panel, places, cells, bin, hand and open effect in the world on
// "Layer_4" (the home hero draws in front on "Layer_5"), its title and buttons on a canvas of its
// own, and the item dialog on a canvas over every home screen.
namespace content {

struct CraftScreenParts {
    ScreenCraft* screen;      // inactive object until Open
    platform::Button* close;  // the home builder wires it to SceneHome::CloseCraft
};
CraftScreenParts BuildCraftScreen(platform::Engine& e, platform::GameObject* canvas);

}  // namespace content
