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
MenuScreens BuildMenuScreens(platform::Engine& e, platform::GameObject* canvas);

}  // namespace content
