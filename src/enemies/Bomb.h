#pragma once
#include "enemies/Bottle.h"

// A bomb thrown at the hero: the bottle's flight and burst, landing without the glass.
class Bomb : public Bottle {
protected:
    void LandingSound() override;
};
