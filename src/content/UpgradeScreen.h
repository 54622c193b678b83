#pragma once
#include "platform/Button.h"
#include "platform/Engine.h"

class Upgrade;

namespace content {

struct UpgradeScreenParts {
    Upgrade* screen;          // inactive until Open
    platform::Button* close;  // the home builder wires it to SceneHome::CloseUpgrade
};

// The upgrade screen "Upgrade" on the canvas: the panel "Field" and the rows "UpgradeField_0" ...
// "UpgradeField_9", the hero's in the left column and the cat's in the right.
UpgradeScreenParts BuildUpgradeScreen(platform::Engine& e, platform::GameObject* canvas);

}  // namespace content
