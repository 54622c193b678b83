#include "core/AssistNote.h"

#include "core/AccessOptions.h"
#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

void AssistNote::Update() {
    auto* label = GetComponent<platform::Text>();
    if (!label) return;
    const std::string language = GameManager::instance ? GameManager::instance->language : "EN";
    const std::string& shown = Accessibility::Options().assist ? caption.For(language) : "";
    if (label->text != shown) label->text = shown;
}
