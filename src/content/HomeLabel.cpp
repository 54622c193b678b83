/*
 * Builds labels and buttons whose wording comes as a caption in two languages. Each is first made
 * with the English string, then Translate attaches a LanguageText that holds the whole caption.
 */
#include "content/HomeLabel.h"

#include "content/UiBuild.h"
#include "home/LanguageText.h"

namespace content::ui {

platform::Text* MakeLabel(platform::Engine& e, platform::GameObject* parent,
                          const std::string& name, platform::Vec2 position, platform::Vec2 size,
                          float fontSize, Caption caption, platform::Color color) {
    platform::Text* text = MakeText(e, parent, name, position, size, caption.en, fontSize, color);
    // The move comes last because MakeText above still reads caption.en.
    Translate(text, std::move(caption));
    return text;
}

void Translate(platform::Text* label, Caption caption) {
    // A null label is skipped; otherwise each call adds a new LanguageText without looking for an
    // earlier one.
    if (label) label->gameObject->AddComponent<LanguageText>()->caption = std::move(caption);
}

platform::Button* MakeLabelledButton(platform::Engine& e, platform::GameObject* parent,
                                     const std::string& name, platform::Vec2 position,
                                     platform::Vec2 size, platform::Color color, Caption caption,
                                     const std::string& sprite) {
    platform::Button* button =
        MakeButton(e, parent, name, position, size, color, caption.en, sprite);
    Translate(button->gameObject->GetComponentInChildren<platform::Text>(), std::move(caption));
    return button;
}

}  // namespace content::ui
