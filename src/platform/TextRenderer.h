#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Renderer.h"

namespace platform {

// A line of text drawn in the world at its object's position, sorted like a sprite (damage
// numbers fly with the fight they belong to).
class TextRenderer : public Renderer {
public:
    std::string text;     // UTF-8
    float height = 0.5f;  // world units of one line, before the object's scale
    Color color;
    Color outline = Color::Clear();  // drawn round the letters when not clear
    bool bold = true;
    bool IsVisible() const override { return !text.empty() && color.a > 0; }
};

}  // namespace platform
