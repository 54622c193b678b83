// A lower folder's source reaching up: refused, though no header shows it.
#include "hud/Bar.h"
#include "fighters/Hero.h"
