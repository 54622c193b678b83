#pragma once
#include "platform/Template.h"

// The four bosses of the template list (entries 6, 13, 20 and 27) and the bat.
namespace content {

platform::Template Boss0Template();
platform::Template Boss1Template();
platform::Template Boss2Template();
platform::Template Boss3Template();
// One of the sewers' boss's bats.
platform::Template BatTemplate();

}  // namespace content
