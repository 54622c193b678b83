/*
 * Adds the run, then the step, and takes the knock-back off last, so a push can reach behind
 * `runsTo`.
 */
#include "fighters/FighterStep.h"

#include <algorithm>

float FighterStep::Next(float x, bool running, bool stepping, float& knockBack,
                        float runsTo) const {
    if (running) x = std::max(x + speedX, runsTo);
    if (stepping) x += speedX * 0.5f;
    knockBack = knockBack > 0 ? std::max(0.0f, knockBack - knockBackDecay) : 0;
    return x - knockBack;
}
