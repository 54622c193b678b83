#pragma once
#include <string>

#include "core/Caption.h"

// The language the game shows its texts in ("RU", "EN"); English before the game state exists.
const std::string& GameLanguage();

// The caption's text in the game's language.
inline const std::string& InGameLanguage(const Caption& caption) {
    return caption.For(GameLanguage());
}
