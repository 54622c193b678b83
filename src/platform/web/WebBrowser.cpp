#include "platform/web/WebBrowser.h"

#include <emscripten.h>

namespace {

// The bodies below are JavaScript, which clang-format would take for C++.
// clang-format off

// A blocked pop-up gives no tab.
EM_JS(int, OpenInNewTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

EM_JS(int, FullscreenEnabled, (), { return document.fullscreenEnabled ? 1 : 0; });

// The press that asked for it is this frame's: the browser still counts it as the player's.
EM_JS(void, ToggleFullscreenPage, (), {
    if (typeof toggleFullscreen === "function") toggleFullscreen();
});

// clang-format on

}  // namespace

namespace platform::web {

bool WebBrowser::Open(const std::string& url) {
    return OpenInNewTab(url.c_str()) != 0;
}

bool WebBrowser::CanFillScreen() const {
    return FullscreenEnabled() != 0;
}

void WebBrowser::ToggleFillScreen() {
    ToggleFullscreenPage();
}

}  // namespace platform::web
