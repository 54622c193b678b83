/*
 * Carries the key bindings between the settings JSON and the bindings object, one string for each
 * action in a single section. Reading skips entries it cannot use, while saving writes out every
 * binding.
 */
#include "app/KeyBindingsFile.h"

#include <string>

#include "app/SettingsFile.h"

namespace key_bindings_file {
namespace {
constexpr const char* kKey = "keys";
constexpr size_t kLongestName = 32;  // the keyboard's key names are well under this
}  // namespace

void Read(const nlohmann::json& settings, platform::KeyBindings& keys) {
    auto section = settings.find(kKey);
    if (section == settings.end() || !section->is_object()) return;
    const platform::KeyBindings defaults;
    // The loop goes over the default actions, not the file's entries, so names in the file that
    // match no action are never looked at.
    for (const platform::KeyBindings::Binding& b : defaults.All()) {
        auto it = section->find(b.action);
        if (it == section->end() || !it->is_string()) continue;
        const std::string& key = it->get_ref<const std::string&>();
        if (key.size() <= kLongestName) keys.Bind(b.action, key);
    }
}

bool Save(const std::filesystem::path& dataDir, const platform::KeyBindings& keys) {
    nlohmann::json section = nlohmann::json::object();
    for (const platform::KeyBindings::Binding& b : keys.All()) section[b.action] = b.key;
    return SettingsFile::Update(dataDir, kKey, std::move(section));
}

}  // namespace key_bindings_file
