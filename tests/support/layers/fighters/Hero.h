#pragma once
// A higher folder including a lower one: allowed.
#include "hud/Bar.h"
