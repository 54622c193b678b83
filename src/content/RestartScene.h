#pragma once
#include "platform/Engine.h"

namespace content {

// "Stage_1": a dark screen whose controller hands the reset game on to the intro.
void BuildRestartScene(platform::Engine& e);

}  // namespace content
