#pragma once
#include "home/ScreenControls.h"
#include "home/ScreenSettings.h"
#include "platform/Engine.h"

namespace content {

// The Controls screen on the home canvas, and the button on the settings panel that opens it.
ScreenControls* BuildControlsScreen(platform::Engine& e, platform::GameObject* canvas,
                                    ScreenSettings* settings);

}  // namespace content
