#pragma once
#include "platform/Routine.h"

// A boss calling out: first after 5 s, then every 4 to 6 whole seconds, until stopped.
platform::Routine BossVoice();
