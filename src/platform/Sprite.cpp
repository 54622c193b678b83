/*
 * Divides pixel size by density: 200 pixels at 100 per unit is 2 units.
 */
#include "platform/Sprite.h"

namespace platform {

Vec2 Sprite::WorldSize() const {
    if (pixelsPerUnit <= 0) return {};
    return pixelSize * (1.0f / pixelsPerUnit);
}

}  // namespace platform
