#pragma once
#include "home/CoffeeScreen.h"
#include "home/SceneHome.h"
#include "platform/Engine.h"

namespace content {

// The coffee screen "CoffeeScreen", inactive, on the home canvas; its buttons are wired to `home`.
CoffeeScreen* BuildCoffeeScreen(platform::Engine& e, platform::GameObject* canvas, SceneHome& home);

}  // namespace content
