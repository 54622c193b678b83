#pragma once
#include "platform/Engine.h"

// The "Home" scene: the room in the world (camera of cutscene size, 10 units tall), the home
// canvas with its feature buttons and every home screen. Object names are in docs/QA_DRIVER.md.
namespace content {

void BuildHomeScene(platform::Engine& e);

}  // namespace content
