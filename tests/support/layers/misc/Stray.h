#pragma once
// A folder the written order does not name: refused.
#include "platform/Low.h"
