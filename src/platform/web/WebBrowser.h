#pragma once
#include "platform/Browser.h"

namespace platform::web {

// Links open in a new tab, cut off from the game's page.
class WebBrowser : public Browser {
protected:
    bool Open(const std::string& url) override;
};

}  // namespace platform::web
