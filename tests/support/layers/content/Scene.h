#pragma once
// Scene builders may use the game and the engine: allowed.
#include "core/High.h"
#include "platform/Low.h"
