#pragma once
#include <optional>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "app/WindowFrontEnd.h"
#include "platform/SoundSynth.h"

// The game on a web page: the window front end on the page's canvas, driven once an animation
// frame, with the browser's services, and the QA driver for scripts from the page's address or
// posted by a test. The save lives under /data, which the page keeps in the browser's storage.
// The sound files, which would weigh more than the rest of the page, are rendered in the page
// itself, a few milliseconds a frame from the second on (songs first), where the mixer finds them.
class WebPage {
public:
    explicit WebPage(const CommandLine& line);
    bool Ready() const { return ready_; }
    // One frame on real time; the browser's animation frames pace it.
    bool Frame();
    // Runs QA commands separated by ';' between two frames; prints the answers to the console
    // and keeps them for Answers().
    QaDriver::Status RunScript(const std::string& text);
    const std::string& Answers() const { return lastAnswers_; }
    // Runs frames until the save under way (if any) is written; false if it is not within a
    // second of game time.
    bool SettleSave();

private:
    void SetUpBrowserServices(const CommandLine& line);
    void RenderSounds();

    GameSession session_;
    WindowFrontEnd front_;
    FrameClock clock_;
    std::ostringstream answers_;
    QaDriver qa_;
    std::string lastAnswers_;
    bool ready_ = false;
    size_t soundsDone_ = 0;  // over the list twice: the songs, then the rest
    std::optional<platform::SynthRender> sound_;
};
