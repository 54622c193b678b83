#pragma once
#include <optional>
#include <string>

#include "platform/AdService.h"

// The local advert provider's behaviour by the name the settings file, the --ad-mode flag and the
// driver's `ad` verb use: "ready", "never", "early" (also "closed-early").
std::optional<platform::LocalAdService::Mode> AdModeByName(const std::string& name);
