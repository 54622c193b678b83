/*
 * Builds the settings in layers and picks the default data folder. Load starts from a default
 * Settings and replaces only the fields for which settings.json has a usable value; a file that
 * cannot be read or parsed is logged and changes nothing. ApplyFlags then writes command-line
 * values over the result, so it has to run after Load for the flags to win.
 */
#include "app/Settings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace {

// A missing key or a value that is not a string leaves out as it was, so one bad entry does not
// spoil the others.
void ReadString(const nlohmann::json& doc, const char* key, std::string& out) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataDir) {
    Settings settings;
    std::filesystem::path path = dataDir / "settings.json";
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    // Having no file is normal and gives the defaults without a log line, so this test comes
    // before the one on error.
    if (status.type() == std::filesystem::file_type::not_found) return settings;
    std::ifstream in(path, std::ios::binary);
    if (error || !std::filesystem::is_regular_file(status) || !in) {
        std::string why = error ? error.message()
                          : std::filesystem::is_regular_file(status) ? "cannot open it"
                                                                      : "not a file";
        platform::Log::Line("settings: cannot read " + path.string() + ": " + why +
                            "; using defaults");
        return settings;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // The false turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        platform::Log::Line("settings: " + path.string() + " is not a JSON object; using defaults");
        return settings;
    }
    ReadString(doc, "statisticsHost", settings.statisticsHost);
    ReadString(doc, "privacyUrl", settings.privacyUrl);
    ReadString(doc, "authorLineRu", settings.authorLineRu);
    ReadString(doc, "authorLineEn", settings.authorLineEn);
    ReadString(doc, "adAppKey", settings.adAppKey);
    ReadString(doc, "adMode", settings.adMode);
    // A length that is not a number, or not from a second to a minute, keeps the default.
    if (auto it = doc.find("adSeconds"); it != doc.end() && it->is_number()) {
        double seconds = it->get<double>();
        if (seconds >= 1 && seconds <= 60) settings.adSeconds = static_cast<float>(seconds);
    }
    return settings;
}

void Settings::ApplyFlags(const CommandLine& line) {
    if (line.statisticsHost) statisticsHost = *line.statisticsHost;
    if (line.privacyUrl) privacyUrl = *line.privacyUrl;
    if (line.adAppKey) adAppKey = *line.adAppKey;
    if (line.adMode) adMode = *line.adMode;
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
    // /home/u/.local/share/brawler.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brawler";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brawler";
    return std::filesystem::current_path() / "brawler-data";
}
