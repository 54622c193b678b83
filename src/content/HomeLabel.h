#pragma once
#include <string>

#include "cutscenes/Caption.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace content::ui {

// A label in both languages that follows the game's language (see LanguageText).
platform::Text* MakeLabel(platform::Engine& e, platform::GameObject* parent,
                          const std::string& name, platform::Vec2 position, platform::Vec2 size,
                          float fontSize, Caption caption, platform::Color color);

}  // namespace content::ui
