#pragma once
#include "core/AdsManager.h"
#include "core/GameSettings.h"
#include "platform/Engine.h"

namespace content {

// The persistent "AdsManager" with the desktop advert card "AdCanvas/AdCard" over everything.
AdsManager* BuildAdsManager(platform::Engine& e, const GameSettings& settings);

}  // namespace content
