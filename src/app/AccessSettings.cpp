/*
 * Reads the accessibility options from their own object in the settings document and writes them
 * back under the same key. Reading starts from the defaults and replaces an option when its value
 * has the right type.
 */
#include "app/AccessSettings.h"

#include "app/SettingsFile.h"

namespace {

constexpr const char* kKey = "accessibility";

// Leaves `out` as it was unless the key holds a real boolean, so 1 or "true" changes nothing.
void ReadFlag(const nlohmann::json& doc, const char* key, bool& out) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_boolean()) out = it->get<bool>();
}

}  // namespace

AccessOptions ReadAccessOptions(const nlohmann::json& settings) {
    AccessOptions options;
    auto it = settings.find(kKey);
    if (it == settings.end() || !it->is_object()) return options;
    const nlohmann::json& doc = *it;
    if (auto size = doc.find("textSize"); size != doc.end() && size->is_number_integer()) {
        long long percent = size->get<long long>();
        // The range test comes before the cast: 4294967396 would narrow to 100 on a 32-bit int and
        // pass for a real size.
        if (percent >= 0 && percent <= 1000 && AccessOptions::IsTextSize(static_cast<int>(percent)))
            options.textSize = static_cast<int>(percent);
    }
    ReadFlag(doc, "captionBand", options.captionBand);
    ReadFlag(doc, "calmMotion", options.calmMotion);
    ReadFlag(doc, "assist", options.assist);
    return options;
}

bool SaveAccessOptions(const std::filesystem::path& dataDir, const AccessOptions& options) {
    return SettingsFile::Update(dataDir, kKey,
                                {{"textSize", options.textSize},
                                 {"captionBand", options.captionBand},
                                 {"calmMotion", options.calmMotion},
                                 {"assist", options.assist}});
}
