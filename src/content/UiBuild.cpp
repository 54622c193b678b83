/*
 * Creates the basic UI objects: each builder adds a named object, attaches a component, fills in
 * its fields and returns the component so that the caller can adjust it further. Images and texts
 * get their object from Place, while buttons and bars are built on top of MakeImage. Callers reach
 * the object itself through the component's gameObject.
 */
#include "content/UiBuild.h"

#include "platform/Resources.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace content::ui {

GameObject* MakeCanvas(platform::Engine& e, const std::string& name, int order) {
    GameObject* go = e.CreateObject(name);
    go->AddComponent<platform::Canvas>()->sortingOrder = order;
    return go;
}

namespace {
// The position is local, so it is measured from the parent and the child moves with it.
GameObject* Place(platform::Engine& e, GameObject* parent, const std::string& name, Vec2 position) {
    GameObject* go = e.CreateObject(name, parent);
    go->transform.localPosition = {position.x, position.y, 0};
    return go;
}
}  // namespace

platform::Image* MakeImage(platform::Engine& e, GameObject* parent, const std::string& name,
                           Vec2 position, Vec2 size, Color color, const std::string& sprite) {
    auto* image = Place(e, parent, name, position)->AddComponent<platform::Image>();
    image->size = size;
    image->color = color;
    // With no name the sprite is left unset and nothing is loaded, leaving the plain colour.
    if (!sprite.empty()) image->sprite = platform::Resources::LoadSprite(sprite);
    return image;
}

platform::Text* MakeText(platform::Engine& e, GameObject* parent, const std::string& name,
                         Vec2 position, Vec2 size, const std::string& text, float fontSize,
                         Color color) {
    auto* label = Place(e, parent, name, position)->AddComponent<platform::Text>();
    label->size = size;
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

platform::Button* MakeButton(platform::Engine& e, GameObject* parent, const std::string& name,
                             Vec2 position, Vec2 size, Color color, const std::string& label,
                             const std::string& sprite) {
    platform::Image* face = MakeImage(e, parent, name, position, size, color, sprite);
    auto* button = face->gameObject->AddComponent<platform::Button>();
    // Matches the picture, so the clickable area is the same as the visible one.
    button->size = size;
    // The text is a child of the face, with its font at 0.45 of the button's height: 45 for a
    // button 100 high. An empty label adds no child at all.
    if (!label.empty()) MakeText(e, face->gameObject, "Label", {0, 0}, size, label, size.y * 0.45f);
    return button;
}

platform::Slider* MakeBar(platform::Engine& e, GameObject* parent, const std::string& name,
                          Vec2 position, Vec2 size, Color track, Color fill,
                          const std::string& trackSprite, const std::string& fillSprite) {
    platform::Image* back = MakeImage(e, parent, name, position, size, track, trackSprite);
    back->raycastTarget = false;
    platform::Image* fillImage =
        MakeImage(e, back->gameObject, "Fill", {0, 0}, {size.x - 8, size.y - 8}, fill, fillSprite);
    fillImage->raycastTarget = false;
    auto* slider = back->gameObject->AddComponent<platform::Slider>();
    slider->size = size;
    // The bar only shows a value. The slider is not interactable, and it and both images ignore
    // raycasts, so clicks pass to whatever lies behind.
    slider->interactable = false;
    slider->raycastTarget = false;
    slider->fillImage = fillImage;
    return slider;
}

}  // namespace content::ui
