#include <gtest/gtest.h>

#include "platform/Engine.h"
