/*
 * Opens web links: OpenUrl checks the text first and only then calls the derived class's Open,
 * which records the link or hands it to xdg-open.
 */
#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace platform {

bool IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    // A bare scheme is refused; the scheme itself must be in lower case.
    if (rest.empty()) return false;
    // Unsigned, because as a negative char a UTF-8 byte above 0x7F would count as a control
    // character.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool Browser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Line("Refusing to open a link that is not a web page");
        return false;
    }
    return Open(url);
}

bool RecordingBrowser::Open(const std::string& url) {
    urls_.push_back(url);
    return true;
}

bool DesktopBrowser::Open(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The link is a single argument and no shell reads it; the local strings supply the writable
    // text argv needs.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Line("Could not start xdg-open");
        return false;
    }
    // Reaped off the main thread so that a slow opener never holds up a frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // True means the opener started, not that a page appeared.
    return true;
}

}  // namespace platform
