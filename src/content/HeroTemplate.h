#pragma once
#include "platform/Template.h"

// The hero: object "Player" with his controller, animator, clips, reach, body parts, legs player
// and coffee steam.
namespace content {

// The fighter of a battle level; he starts active and walks in by himself.
platform::Template HeroTemplate();
// The same figure for the home screens: he stands still and only dresses, dances and drinks.
platform::Template HeroFigureTemplate();

}  // namespace content
