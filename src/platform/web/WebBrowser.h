#pragma once
#include "platform/Browser.h"

namespace platform::web {

// Links open in a new tab, cut off from the game's page; the page fills the screen through the
// Fullscreen API (page.js).
class WebBrowser : public Browser {
public:
    bool CanFillScreen() const override;
    void ToggleFillScreen() override;

protected:
    bool Open(const std::string& url) override;
};

}  // namespace platform::web
