#pragma once
#include <string>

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

// A marker "Indic" on the home canvas's button HomeButtons/<button> (the crafting and the safe
// buttons), hidden; null when the canvas has no such button.
platform::GameObject* MarkHomeButton(platform::Engine& e, platform::GameObject* canvas,
                                     const std::string& button);

}  // namespace content
