/*
 * Picks the device language at construction by reducing the process's locale variables to a bare
 * lower-case code, falling back to English.
 */
#include "platform/Device.h"

#include <cstdlib>

namespace platform {

Device::Device()
    : language_(LanguageFromEnvironment([](const char* name) { return std::getenv(name); })) {}

std::string Device::LanguageFromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (!value || !*value) continue;
        // The first one set decides, even when it names no language ("C").
        std::string code = LanguageFromLocale(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

std::string Device::LanguageFromLocale(std::string_view locale) {
    // Without a separator `end` is npos and substr keeps the whole string, so a plain "de" still
    // works.
    size_t end = locale.find_first_of("_.@-");
    std::string_view head = locale.substr(0, end);
    // Length alone rejects "C" (1) and "POSIX" (5) here, before their letters are looked at.
    if (head.size() < 2 || head.size() > 3) return "";
    std::string code;
    for (char c : head) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return "";
        code += c;
    }
    return code;
}

}  // namespace platform
