#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

// Small builders for the UI objects the scene recipes are made of. Positions and sizes are in the
// canvas's 1920x1080 reference pixels, centre origin.
namespace content::ui {

platform::GameObject* MakeCanvas(platform::Engine& e, const std::string& name, int order);
platform::Image* MakeImage(platform::Engine& e, platform::GameObject* parent,
                           const std::string& name, platform::Vec2 position, platform::Vec2 size,
                           platform::Color color, const std::string& sprite = "");
platform::Text* MakeText(platform::Engine& e, platform::GameObject* parent, const std::string& name,
                         platform::Vec2 position, platform::Vec2 size, const std::string& text,
                         float fontSize, platform::Color color = platform::Color::White());
platform::Button* MakeButton(platform::Engine& e, platform::GameObject* parent,
                             const std::string& name, platform::Vec2 position, platform::Vec2 size,
                             platform::Color color, const std::string& label = "",
                             const std::string& sprite = "");
// A bar: a dark track and a fill image that the slider keeps at its value; either may be a
// sprite tinted by its colour.
platform::Slider* MakeBar(platform::Engine& e, platform::GameObject* parent,
                          const std::string& name, platform::Vec2 position, platform::Vec2 size,
                          platform::Color track, platform::Color fill,
                          const std::string& trackSprite = "", const std::string& fillSprite = "");

}  // namespace content::ui
