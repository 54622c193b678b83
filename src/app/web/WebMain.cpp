#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/web/WebPage.h"

namespace {

// The page lives until the tab closes; the runtime is never torn down.
std::unique_ptr<WebPage> page;

void Frame() {
    page->Frame();
}

}  // namespace

// The page's JavaScript (Module.qa) posts scripts here.
extern "C" EMSCRIPTEN_KEEPALIVE int brawler_qa(const char* text) {
    return page ? page->RunScript(text) : QaDriver::kBadScript;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* brawler_qa_answers() {
    return page ? page->Answers().c_str() : "";
}

// Another tab takes the game over: the save under way is finished now, frames run at once, as
// a hidden tab gets no animation frames to finish it in.
extern "C" EMSCRIPTEN_KEEPALIVE int brawler_settle_save() {
    return page ? page->SettleSave() : 1;
}

// Arguments come from the page's address, as flags of the desktop program.
int main(int argc, char** argv) {
    std::string error;
    auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "brawler: " << error << "\n";
        return 2;
    }
    if (!WindowFrontEnd::OpenDisplay()) return 1;
    page = std::make_unique<WebPage>(*line);
    if (!page->Ready()) return 1;
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
    if (line->scriptText && !line->scriptText->empty()) page->RunScript(*line->scriptText);
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
