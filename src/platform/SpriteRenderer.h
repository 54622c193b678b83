#pragma once
#include <optional>

#include "platform/Math.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace platform {

// Draws a sprite at its object's transform, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;
    // Shift of the texture inside the quad, in texture sizes; wraps, so a backdrop can scroll.
    Vec2 textureOffset;
    // Size in world units before the object's scale; unset draws the sprite at its own size.
    std::optional<Vec2> drawSize;

    Vec2 Size() const;
    bool IsVisible() const override { return sprite != nullptr; }
};

}  // namespace platform
