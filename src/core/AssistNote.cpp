/*
 * Works out the wanted text in each frame and writes it to the label only when the two differ.
 */
#include "core/AssistNote.h"

#include "core/AccessOptions.h"
#include "core/Language.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

void AssistNote::Update() {
    auto* label = GetComponent<platform::Text>();
    if (!label) return;
    static const std::string kNone;
    const std::string& shown = Accessibility::Options().assist ? InGameLanguage(caption) : kNone;
    if (label->text != shown) label->text = shown;
}
