/*
 * Wraps the general UI builders with the look shared by the menu screens: a dark veil, untinted
 * sprites and ink-coloured labels sized from the button's height. The functions keep no state;
 * they return pointers to what they made, and the caller adds content and listeners.
 */
#include "content/MenuParts.h"

using platform::Vec2;

namespace content::menu {
namespace {
constexpr platform::Color kVeil{0.03f, 0.02f, 0.06f, 0.72f};
constexpr Vec2 kCanvas{1920, 1080};
constexpr float kLabelShare = 0.42f;  // of the button's height
}  // namespace

Screen MakeScreen(platform::Engine& e, platform::GameObject* canvas, const std::string& name,
                  const std::string& panelName, Vec2 panelSize, const std::string& panelSprite) {
    platform::GameObject* root = ui::MakeImage(e, canvas, name, {0, 0}, kCanvas, kVeil)->gameObject;
    platform::GameObject* panel =
        ui::MakeImage(e, root, panelName, {0, 0}, panelSize, kWhite, panelSprite)->gameObject;
    // The panel itself stays switched on, so showing the screen later takes only activating
    // `root`.
    root->SetActive(false);
    return {root, panel};
}

platform::Image* MakeArt(platform::Engine& e, platform::GameObject* parent, const std::string& name,
                         Vec2 position, Vec2 size, const std::string& sprite) {
    platform::Image* image = ui::MakeImage(e, parent, name, position, size, kWhite, sprite);
    image->raycastTarget = false;
    return image;
}

platform::Button* MakeSpriteButton(platform::Engine& e, platform::GameObject* parent,
                                   const std::string& name, Vec2 position, Vec2 size,
                                   const std::string& sprite, const std::string& text,
                                   platform::Text** label) {
    platform::Button* button = ui::MakeButton(e, parent, name, position, size, kWhite, "", sprite);
    // A caller that passes `label` gets a text object even when the text is empty, so it can fill
    // it in later.
    if (text.empty() && !label) return button;
    // The font follows the height: a button 100 units high gets size 42.
    platform::Text* t = ui::MakeText(e, button->gameObject, "Label", {0, 4}, size, text,
                                     size.y * kLabelShare, kInk);
    if (label) *label = t;
    return button;
}

}  // namespace content::menu
