#pragma once
#include <climits>

// Money and counters stop at the int limits instead of wrapping round to the other sign.
inline int SaturatingAdd(int value, int amount) {
    if (amount > 0 && value > INT_MAX - amount) return INT_MAX;
    if (amount < 0 && value < INT_MIN - amount) return INT_MIN;
    return value + amount;
}
