/*
 * Resolves the size before scaling: drawSize wins, then the sprite's own.
 */
#include "platform/SpriteRenderer.h"

namespace platform {

Vec2 SpriteRenderer::Size() const {
    if (drawSize) return *drawSize;
    return sprite ? sprite->WorldSize() : Vec2{};
}

}  // namespace platform
