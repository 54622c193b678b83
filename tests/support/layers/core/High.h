#pragma once
// Game code reaching up into the scene builders, and out to SDL: both refused.
#include "content/Scene.h"
#include <SDL.h>
#include "platform/Low.h"
