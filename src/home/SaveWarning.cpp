/*
 * Each frame, fills the text on its own object with the caption in the game's language while
 * saving fails, and empties it otherwise.
 */
#include "home/SaveWarning.h"

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Text.h"

void SaveWarning::Update() {
    auto* label = GetComponent<platform::Text>();
    if (!label) return;
    const bool failing = GetEngine().prefs->SaveFailing();
    const std::string language = GameManager::instance ? GameManager::instance->language : "";
    const std::string& text = failing ? caption.For(language) : std::string();
    if (label->text != text) label->text = text;
}
