/*
 * Builds a running game in a fixed order: settings, then flags over them, then the services and
 * scenes that use the result, and last the request for the loader scene. After that each Step runs
 * one engine frame and then looks for changed keys to save.
 */
#include "app/GameSession.h"

#include <cctype>

#include "app/AccessSettings.h"
#include "app/AdMode.h"
#include "app/Backends.h"
#include "app/KeyBindingsFile.h"
#include "content/Scenes.h"
#include "core/GameStateFields.h"
#include "platform/AdService.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Services.h"

// dataDir_ is declared before settings_, so it is already filled when Load reads it; swapping the
// members would break this.
GameSession::GameSession(const CommandLine& line, std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), settings_(Settings::Load(dataDir_)) {
    settings_.ApplyFlags(line);
    // The callback holds its own copy of the directory, so it does not depend on this object's
    // address or lifetime.
    settings_.keepAccess = [dir = dataDir_](const AccessOptions& options) {
        SaveAccessOptions(dir, options);
    };
    platform::Random::Seed(line.seed.value_or(0));
    engine_.prefs = MakePrefStore(dataDir_, GameStateFields::ShapeOfSave);
    SetUpServices(line);
    content::RegisterScenes(engine_, settings_);
    engine_.input->bindings = settings_.keys;
    // Taken after the bindings are assigned, so that loading the saved keys does not itself look
    // like a change.
    keysSeen_ = engine_.input->bindings.Revision();
    for (const auto& b : settings_.keys.All()) keysKept_.push_back(b.key);
    engine_.LoadScene("Loader");
}

void GameSession::Step(float realDeltaTime) {
    engine_.Step(realDeltaTime);
    KeepKeys();
}

// Written when a key changed, not when a row only began or gave up waiting.
void GameSession::KeepKeys() {
    const platform::KeyBindings& keys = engine_.input->bindings;
    // A cheap test for the usual frame; the list of keys is built only when the revision has
    // moved.
    if (keys.Revision() == keysSeen_) return;
    keysSeen_ = keys.Revision();
    std::vector<std::string> now;
    for (const auto& b : keys.All()) now.push_back(b.key);
    if (now == keysKept_) return;
    keysKept_ = std::move(now);
    key_bindings_file::Save(dataDir_, keys);
}

void GameSession::SetUpServices(const CommandLine& line) {
    auto& services = *engine_.services;
    if (line.language) {
        // Device codes are lower case ("ru"); the flag takes either.
        std::string code = *line.language;
        // tolower is undefined for negative values, which a plain char may hold, hence the cast.
        for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        services.device.SetLanguage(code);
    }
    // Without a statistics host nothing is sent, so the recording client stays.
    if (!settings_.statisticsHost.empty()) services.http = MakeHttpClient();
    if (auto* local = dynamic_cast<platform::LocalAdService*>(services.ads.get())) {
        // An unknown name in the settings falls back to Ready.
        local->mode =
            AdModeByName(settings_.adMode).value_or(platform::LocalAdService::Mode::Ready);
        local->showSeconds = settings_.adSeconds;
    }
}
