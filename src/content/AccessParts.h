#pragma once
#include "home/ScreenAccess.h"
#include "home/ScreenSettings.h"
#include "platform/Engine.h"

namespace content {

// The accessibility panel on the home canvas, and on the settings screen the button that opens it
// and the line that says while assist mode is on.
ScreenAccess* BuildAccessScreen(platform::Engine& e, platform::GameObject* canvas,
                                ScreenSettings* settings);

// The battle HUD's mark beside the stage label while assist mode is on ("AssistMark").
void BuildAssistMark(platform::Engine& e, platform::GameObject* hudCanvas);

}  // namespace content
