#pragma once
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Widget.h"

namespace platform {

// How a partly filled image is cut: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite in the UI; without a sprite it draws a plain rectangle of its colour.
class Image : public Widget {
public:
    Sprite* sprite = nullptr;
    Color color;
    float fillAmount = 1;  // 0..1; drawn clamped to that range
    FillMethod fillMethod = FillMethod::Horizontal;
};

}  // namespace platform
