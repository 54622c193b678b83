#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Only web pages may be opened: http:// or https:// with something after it and no control
// characters, so a link can never start anything else.
bool IsOpenableUrl(std::string_view url);

// The system web browser.
class Browser {
public:
    virtual ~Browser() = default;
    // Refuses, with a log line, what IsOpenableUrl rejects; true when the page was handed on.
    bool OpenUrl(const std::string& url);

    // Whether the game can fill the screen from a button (a page with the browser's Fullscreen
    // API); the desktop window has its own key for it.
    virtual bool CanFillScreen() const { return false; }
    // Fills the screen, or gives it back when filled.
    virtual void ToggleFillScreen() {}

protected:
    virtual bool Open(const std::string& url) = 0;
};

// The headless browser: keeps the pages it was asked to open.
class RecordingBrowser : public Browser {
public:
    const std::vector<std::string>& Urls() const { return urls_; }

protected:
    bool Open(const std::string& url) override;

private:
    std::vector<std::string> urls_;
};

// The desktop: starts xdg-open with the address as its only argument, no shell in between.
class DesktopBrowser : public Browser {
protected:
    bool Open(const std::string& url) override;
};

}  // namespace platform
