#pragma once
#include "platform/Template.h"

// The hero's cat: object "Cat" with its controller, animator, clips, reach and flame areas, body
// parts, legs player, the slung machine gun and belt, the flame props and the grenade.
namespace content {

// The fighter of a battle level; it starts active and walks in behind the hero.
platform::Template CatTemplate();

}  // namespace content
