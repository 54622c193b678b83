#pragma once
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
// that order (a later one draws over an earlier one).
MenuScreens BuildMenuScreens(platform::Engine& e, platform::GameObject* canvas);

// The upgrade screen's marker "something can be bought", on the home scene's upgrade button.
platform::GameObject* BuildUpgradeMarker(platform::Engine& e, platform::GameObject* button);

}  // namespace content
