/*
 * Runs the game session on a web page. The constructor installs the browser's services before it
 * draws the first frame, whose result becomes ready_. Each later frame first spends a little time
 * on sound files, then refreshes the touch target and advances the front end. Scripts and save
 * settling work on the same session between those frames.
 */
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
    // Still false during the constructor's own call, so the first frame is not held up by sound
    // work.
    if (ready_) RenderSounds();
    platform::Input& input = *session_.GetEngine().input;
    input.minimumTarget = platform::web::MinimumTouchTarget(input.screenSize.x);
    return front_.Frame(clock_.Tick(emscripten_get_now() / 1000.0));
}

// A few milliseconds a frame, so that the loader keeps moving and no press is lost.
void WebPage::RenderSounds() {
    constexpr double kBudgetMs = 4;
    const auto& clips = content::SoundClipList();
    const double until = emscripten_get_now() + kBudgetMs;
    // The count runs through the list twice: with 10 clips, 3 is clip 3 in the song pass and 13 is
    // clip 3 again in the pass for the rest.
    while (soundsDone_ < 2 * clips.size() && emscripten_get_now() < until) {
        const content::SoundClipRecipe& clip = clips[soundsDone_ % clips.size()];
        bool song = clip.length > platform::AudioClip::kStreamedFrom;
        if (song != (soundsDone_ < clips.size())) {
            ++soundsDone_;
            continue;
        }
        // An unfinished render stays in sound_ and resumes on the next frame; each Step is short
        // enough for the loop to recheck the time.
        if (!sound_) sound_.emplace(clip.sound, clip.length);
        if (!sound_->Step(4)) continue;
        if (!content::WriteSoundFile(clip, *sound_->Finish(),
                                     platform::sdl::SdlSpriteLoader::DefaultAssetDir()))
            platform::Log::Line(std::string("Sound: cannot write ") + clip.name);
        // A clip that could not be written counts as done too, so it is logged once and not
        // retried.
        sound_.reset();
        ++soundsDone_;
    }
}

void WebPage::SetUpBrowserServices(const CommandLine& line) {
    platform::Services& services = *session_.GetEngine().services;
    services.browser = std::make_unique<platform::web::WebBrowser>();
    // Taken before the browser's values are read in, so that a language given as a flag can be put
    // back over them.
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
    // qa_ writes into this same stream, so the last script's answers are cleared first.
    answers_.str("");
    QaDriver::Status status = qa_.Run(QaDriver::LinesOfInline(text));
    lastAnswers_ = answers_.str();
    std::cout << lastAnswers_ << "qa: exit " << status << std::endl;
    return status;
}
