/*
 * Returns a reference to the record's own string, or to a static fallback.
 */
#include "core/Language.h"

#include "core/GameManager.h"

const std::string& GameLanguage() {
    static const std::string kEnglish = "EN";
    return GameManager::instance ? GameManager::instance->language : kEnglish;
}
