#pragma once

// The six special attacks of the attack bar; 0-1 go to the hero, 2-5 to the cat. Scoped, so that
// the names stay free for the projectile classes (a Grenade is also a thing that flies).
enum class SuperAttackName : int {
    Leg = 0,
    Pistol = 1,
    Paws = 2,
    Machinegun = 3,
    Grenade = 4,
    Flame = 5
};
