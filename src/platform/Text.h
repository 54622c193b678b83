#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Widget.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// A label. It takes no presses by default, so a label on a button or over the play field never
// steals a tap from what is under it.
class Text : public Widget {
public:
    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    float fontSize = 36;
    Color color;
    Color outline = Color::Clear();  // drawn round the letters when not clear
    TextAlignment alignment = TextAlignment::Center;

    // Labels of this reference size and up are set in bold.
    static constexpr float kBoldFrom = 40;
    bool Bold() const { return fontSize >= kBoldFrom; }
};

}  // namespace platform
