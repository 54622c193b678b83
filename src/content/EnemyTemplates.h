#pragma once
#include <vector>

#include "platform/Template.h"

// The enemies the level manager copies into a battle, and the two that other enemies bring.
namespace content {

// 28 entries, 7 per location: kinds 0-5, then the location's boss (entries 6, 13, 20, 27).
std::vector<platform::Template> EnemyTemplates();

// The sister's baby (key 20, no money).
platform::Template BabyTemplate();
// The last boss's dog (key 29), awake as soon as it is called.
platform::Template DogTemplate();

}  // namespace content
