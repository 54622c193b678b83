#include "app/web/WebPage.h"

#include <emscripten.h>

#include <iostream>

#include "content/SoundClips.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/web/BrowserDevice.h"
#include "platform/sdl/SdlSpriteLoader.h"
#include "platform/web/WebBrowser.h"

WebPage::WebPage(const CommandLine& line)
    : session_(line, "/data"),
      front_(session_, {.resizable = false, .softwareWithoutGpu = false}),
      qa_(session_, answers_) {
    SetUpBrowserServices(line);
    ready_ = Frame();
}

// The page may be resized or turned at any time: the minimum target follows the canvas's size.
bool WebPage::Frame() {
    if (ready_) RenderNextSound();
    platform::Input& input = *session_.GetEngine().input;
    input.minimumTarget = platform::web::MinimumTouchTarget(input.screenSize.x);
    return front_.Frame(clock_.Tick(emscripten_get_now() / 1000.0));
}

void WebPage::RenderNextSound() {
    const auto& clips = content::SoundClipList();
    if (soundsRendered_ >= 2 * clips.size()) return;
    // Two rounds over the list: the songs, then the rest.
    size_t i = soundsRendered_++ % clips.size();
    bool song = clips[i].length > platform::AudioClip::kStreamedFrom;
    if (song != (soundsRendered_ <= clips.size())) return;
    if (!content::RenderSoundFile(clips[i], platform::sdl::SdlSpriteLoader::DefaultAssetDir()))
        platform::Log::Line(std::string("Sound: cannot write ") + clips[i].name);
}

void WebPage::SetUpBrowserServices(const CommandLine& line) {
    platform::Services& services = *session_.GetEngine().services;
    services.browser = std::make_unique<platform::web::WebBrowser>();
    std::string flagged = services.device.Language();
    platform::web::ReadBrowserDevice(services.device);
    if (line.language) services.device.SetLanguage(flagged);
    if (session_.GetSettings().statisticsHost.empty())
        platform::Log::Line("Statistics are off: no host is set");
}

bool WebPage::SettleSave() {
    const platform::PrefStore& store = *session_.GetEngine().prefs;
    for (int frame = 0; frame < 60 && !store.Settled(); ++frame) session_.Step();
    return store.Settled();
}

QaDriver::Status WebPage::RunScript(const std::string& text) {
    answers_.str("");
    QaDriver::Status status = qa_.Run(QaDriver::LinesOfInline(text));
    lastAnswers_ = answers_.str();
    std::cout << lastAnswers_ << "qa: exit " << status << std::endl;
    return status;
}
