/*
 * Makes a plain text with the English wording and attaches the component that holds both
 * languages.
 */
#include "content/HomeLabel.h"

#include "content/UiBuild.h"
#include "home/LanguageText.h"

namespace content::ui {

platform::Text* MakeLabel(platform::Engine& e, platform::GameObject* parent,
                          const std::string& name, platform::Vec2 position, platform::Vec2 size,
                          float fontSize, Caption caption, platform::Color color) {
    platform::Text* text = MakeText(e, parent, name, position, size, caption.en, fontSize, color);
    // Must come after MakeText, which still reads caption.en; moving first could leave the label
    // empty.
    text->gameObject->AddComponent<LanguageText>()->caption = std::move(caption);
    return text;
}

}  // namespace content::ui
