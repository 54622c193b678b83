#pragma once
#include <functional>
#include <map>
#include <string>

#include "app/autoplay/BotTurn.h"

// Every choice the bot makes, one small rule per scene, all in BotRules.cpp.
namespace BotRules {

using Rule = std::function<void(BotTurn&)>;

// The rule of each scene the bot knows; a scene missing here stops the run.
const std::map<std::string, Rule>& ByScene();

}  // namespace BotRules
