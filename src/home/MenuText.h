#pragma once
#include <string>

namespace platform {
class Text;
}

// A label's text in both of the game's languages.
struct MenuText {
    const char* ru;
    const char* en;
};

// Writes the text of `language` into the label; any other language leaves the label as it is, so
// it keeps the words it was built with.
void WriteText(platform::Text* label, const MenuText& text, const std::string& language);
