/*
 * Builds the settings in layers: the defaults of a fresh object, then the file's members of the
 * right type, then the command line's flags. ApplyFlags has to follow Load, which returns a new
 * object without them.
 */
#include "app/Settings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/AccessSettings.h"
#include "app/KeyBindingsFile.h"
#include "app/SettingsFile.h"

namespace {

// A missing key or another type leaves `out` alone, so the default already in it stands.
void ReadString(const nlohmann::json& doc, const char* key, std::string& out) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataDir) {
    return FromFile(SettingsFile::Read(dataDir));
}

Settings Settings::FromFile(const nlohmann::json& doc) {
    Settings settings;
    ReadString(doc, "statisticsHost", settings.statisticsHost);
    ReadString(doc, "privacyUrl", settings.privacyUrl);
    ReadString(doc, "rateUrl", settings.rateUrl);
    ReadString(doc, "moreGamesUrl", settings.moreGamesUrl);
    ReadString(doc, "authorLineRu", settings.authorLineRu);
    ReadString(doc, "authorLineEn", settings.authorLineEn);
    ReadString(doc, "adAppKey", settings.adAppKey);
    ReadString(doc, "adMode", settings.adMode);
    // A length that is not a number, or not from a second to a minute, keeps the default.
    if (auto it = doc.find("adSeconds"); it != doc.end() && it->is_number()) {
        double seconds = it->get<double>();
        // Out of range is refused, not clamped: 90 leaves the default 5, while 1 and 60 themselves
        // are taken.
        if (seconds >= 1 && seconds <= 60) settings.adSeconds = static_cast<float>(seconds);
    }
    settings.access = ReadAccessOptions(doc);
    key_bindings_file::Read(doc, settings.keys);
    return settings;
}

void Settings::ApplyFlags(const CommandLine& line) {
    if (line.statisticsHost) statisticsHost = *line.statisticsHost;
    if (line.privacyUrl) privacyUrl = *line.privacyUrl;
    if (line.adAppKey) adAppKey = *line.adAppKey;
    if (line.adMode) adMode = *line.adMode;
    // The flag can only switch this on; without it the file's choice stays.
    if (line.assist) access.assist = true;
}

std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset, or the path would come out relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brawler";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brawler";
    return std::filesystem::current_path() / "brawler-data";
}
