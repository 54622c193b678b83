/*
 * Puts the session, the window front end and the QA driver together for a browser page. The
 * constructor sets up the browser's services before it runs the first frame, whose result decides
 * whether the page is ready.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

#include <iostream>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/web/BrowserDevice.h"
#include "platform/web/WebBrowser.h"

WebPage::WebPage(const CommandLine& line)
    : session_(line, "/data"),
      front_(session_, {.resizable = false, .softwareWithoutGpu = false}),
      qa_(session_, answers_) {
    SetUpBrowserServices(line);
    ready_ = Frame();
}

bool WebPage::Frame() { return front_.Frame(clock_.Tick(emscripten_get_now() / 1000.0)); }

void WebPage::SetUpBrowserServices(const CommandLine& line) {
    platform::Services& services = *session_.GetEngine().services;
    services.browser = std::make_unique<platform::web::WebBrowser>();
    // Reading the browser's device may replace the language, so the one from the command line is
    // saved first and put back after.
    std::string flagged = services.device.Language();
    platform::web::ReadBrowserDevice(services.device);
    if (line.language) services.device.SetLanguage(flagged);
    if (session_.GetSettings().statisticsHost.empty())
        platform::Log::Line("Statistics are off: no host is set");
}

QaDriver::Status WebPage::RunScript(const std::string& text) {
    // Emptied first, so the answers kept are those of this script alone.
    answers_.str("");
    QaDriver::Status status = qa_.Run(QaDriver::LinesOfInline(text));
    lastAnswers_ = answers_.str();
    std::cout << lastAnswers_ << "qa: exit " << status << std::endl;
    return status;
}
