#pragma once
#include <vector>

#include "platform/Template.h"

// The enemies the level manager copies into a battle.
namespace content {

// 28 entries, 7 per location: kinds 0-5, then the location's boss slot (entries 6, 13, 20, 27).
std::vector<platform::Template> EnemyTemplates();

}  // namespace content
