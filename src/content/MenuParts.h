#pragma once
#include <string>

#include "content/UiBuild.h"

// The pieces the menu screens of the home base are built from.
namespace content::menu {

constexpr platform::Color kWhite = platform::Color::White();
constexpr platform::Color kAmber{0.98f, 0.74f, 0.3f, 1};
constexpr platform::Color kInk{0.2f, 0.09f, 0.03f, 1};

// A screen: an inactive veil over the whole canvas, which keeps presses from what lies under it,
// and the panel on it.
struct Screen {
    platform::GameObject* root;
    platform::GameObject* panel;
};
Screen MakeScreen(platform::Engine& e, platform::GameObject* canvas, const std::string& name,
                  const std::string& panelName, platform::Vec2 panelSize,
                  const std::string& panelSprite);

// A picture that takes no presses.
platform::Image* MakeArt(platform::Engine& e, platform::GameObject* parent, const std::string& name,
                         platform::Vec2 position, platform::Vec2 size, const std::string& sprite);

// A button drawn by a sprite, with an optional label in dark ink; `label` receives the label.
platform::Button* MakeSpriteButton(platform::Engine& e, platform::GameObject* parent,
                                   const std::string& name, platform::Vec2 position,
                                   platform::Vec2 size, const std::string& sprite,
                                   const std::string& text = "", platform::Text** label = nullptr);

// Runs an operation of a component when the button is pressed, while the component lives.
template <class T>
void Bind(platform::Button* button, T* target, void (T::*operation)()) {
    button->onClick.AddListener([ref = platform::Ref<T>(target), operation] {
        if (T* t = ref.Get()) (t->*operation)();
    });
}

}  // namespace content::menu
