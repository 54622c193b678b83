#include "enemies/Bomb.h"

// A bomb lands with its burst alone.
void Bomb::LandingSound() {}
