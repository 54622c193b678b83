#pragma once
#include "home/SceneHome.h"
#include "platform/Engine.h"

// The world part of the home scene: the room, the hero figure, the cat and the coffee machine.
namespace content {

void BuildHomeRoom(platform::Engine& e, SceneHome& home);

}  // namespace content
