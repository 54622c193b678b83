/*
 * Parses the bytes as a settings document; input that does not parse ends there, and a parsed
 * document goes on through Settings and WindowPlacement.
 */
#include <string_view>

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void SettingsReader(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto doc = SettingsFile::Parse(text);
    if (!doc) return;
    (void)Settings::FromFile(*doc);
    WindowPlacement placement = WindowPlacement::FromFile(*doc);
    placement.FitInside(1920, 1080);
}

}  // namespace fuzz
