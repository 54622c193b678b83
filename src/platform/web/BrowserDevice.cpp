/*
 * Asks the page's JavaScript for its language and kind of pointer and stores both in the Device.
 */
#include "platform/web/BrowserDevice.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

EM_JS(char*, BrowserLanguage, (), { return stringToNewUTF8(navigator.language || ""); });
EM_JS(int, CoarsePointer, (), { return window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });

}  // namespace

namespace platform::web {

void ReadBrowserDevice(Device& device) {
    // stringToNewUTF8 allocates the text with malloc on the module's heap, so it has to be
    // released with free, here by the unique_ptr.
    std::unique_ptr<char, decltype(&std::free)> language(BrowserLanguage(), &std::free);
    std::string code = Device::LanguageFromLocale(language.get());
    device.SetLanguage(code.empty() ? "en" : code);
    device.SetMobile(CoarsePointer() != 0);
}

}  // namespace platform::web
