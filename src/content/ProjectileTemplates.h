#pragma once
#include "platform/Template.h"

// The thrown objects. A thrower copies one at its hand and calls its Init at once:
//   Bottle / Bomb: Init(start, power)        - arcs onto the hero in one second
//   Grenade:       Init(start, finish, power) - arcs onto `finish`, blasts up to five enemies
//   Syringe:       Init(power, lane)          - straight at the hero, 70 units a second
namespace content {

platform::Template BottleTemplate();
platform::Template BombTemplate();
platform::Template GrenadeTemplate();
platform::Template SyringeTemplate();

}  // namespace content
