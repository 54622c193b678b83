#pragma once
#include "core/GameSettings.h"
#include "home/ScreenCredits.h"
#include "home/ScreenInfo.h"
#include "home/ScreenReset.h"
#include "home/ScreenSettings.h"
#include "home/Upgrade.h"
#include "platform/Button.h"
#include "platform/Engine.h"

namespace content {

struct MenuScreens {
    Upgrade* upgrade;  // each screen object starts inactive
    ScreenSettings* settings;
    ScreenReset* reset;
    ScreenCredits* credits;
    ScreenInfo* info;
    platform::Button* upgradeClose;   // home wires it to SceneHome::CloseUpgrade
    platform::Button* settingsClose;  // to SceneHome::CloseSettings
    platform::Button* resetNo;        // to SceneHome::CloseReset
    platform::Button* creditsClose;   // to SceneHome::CloseCredits
};

// The upgrade, settings, reset, credits and information screens as panels on the home canvas, in
// that order (a later one draws over an earlier one). The credits take the privacy page and the
// author line from the settings. The home builder sets `upgrade->indic` to the marker on its
// upgrade button.
MenuScreens BuildMenuScreens(platform::Engine& e, platform::GameObject* canvas,
                             const GameSettings& settings = {});

}  // namespace content
