// A lower folder's source reaching up: refused, though no header shows it.
#include "fighters/Hero.h"
#include "hud/Bar.h"
