#include "platform/web/WebBrowser.h"

#include <emscripten.h>

namespace {

// A blocked pop-up gives no tab.
EM_JS(int, OpenInNewTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

}  // namespace

namespace platform::web {

bool WebBrowser::Open(const std::string& url) { return OpenInNewTab(url.c_str()) != 0; }

}  // namespace platform::web
