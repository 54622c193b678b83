/*
 * Rewrites the label only when the language differs from the one last written.
 */
#include "home/LanguageText.h"

#include "core/GameManager.h"

void LanguageText::Update() {
    if (!GameManager::instance || GameManager::instance->language == shown_) return;
    shown_ = GameManager::instance->language;
    if (auto* label = GetComponent<platform::Text>()) label->text = caption.For(shown_);
}
