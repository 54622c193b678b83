#pragma once
#include <string>

#include "platform/Math.h"

namespace platform {

// An image behind a resource path. Sprites are made by Resources and live for the whole run, so
// renderers keep plain pointers to them.
struct Sprite {
    std::string path;
    Vec2 pixelSize;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};   // 0..1 from the bottom-left corner
    void* texture = nullptr;  // owned by the window backend; null headless

    // The sprite's size in world units at scale 1.
    Vec2 WorldSize() const;
};

}  // namespace platform
