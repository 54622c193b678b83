#pragma once
#include <string>

#include "core/Caption.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace content::ui {

// A label in both languages that follows the game's language (see LanguageText).
platform::Text* MakeLabel(platform::Engine& e, platform::GameObject* parent,
                          const std::string& name, platform::Vec2 position, platform::Vec2 size,
                          float fontSize, Caption caption, platform::Color color);

// Makes an existing label follow the game's language.
void Translate(platform::Text* label, Caption caption);

// A button whose label is in both languages.
platform::Button* MakeLabelledButton(platform::Engine& e, platform::GameObject* parent,
                                     const std::string& name, platform::Vec2 position,
                                     platform::Vec2 size, platform::Color color, Caption caption,
                                     const std::string& sprite);

}  // namespace content::ui
