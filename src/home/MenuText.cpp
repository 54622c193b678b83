/*
 * Picks the Russian or English words by language code; a null label is ignored.
 */
#include "home/MenuText.h"

#include "platform/Text.h"

void WriteText(platform::Text* label, const MenuText& text, const std::string& language) {
    if (!label) return;
    if (language == "RU") label->text = text.ru;
    if (language == "EN") label->text = text.en;
}
