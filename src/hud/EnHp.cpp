/*
 * Stretches the stripe's width to n, keeping its height.
 */
#include "hud/EnHp.h"

#include "platform/GameObject.h"

void EnHp::UpdateHp(float n) {
    scale.x = n;
    if (stripe) stripe->transform.localScale = {n, scale.y, 0};
}
