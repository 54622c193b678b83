#pragma once
// A lower folder's header: allowed to include the engine only.
#include "platform/Low.h"
