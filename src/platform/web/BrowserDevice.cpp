/*
 * Asks the page, through small JavaScript functions, for the language, the pointer type and the
 * canvas's size on the page.
 */
#include "platform/web/BrowserDevice.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>

namespace {

// The string is allocated on the C heap, so the caller must free it.
EM_JS(char*, BrowserLanguage, (), { return stringToNewUTF8(navigator.language || ""); });
EM_JS(int, CoarsePointer, (), { return window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });

}  // namespace

namespace platform::web {

float MinimumTouchTarget(float canvasBufferWidth) {
    constexpr double kSmallCanvas = 900;  // CSS pixels wide
    constexpr double kFinger = 46;        // CSS pixels: 44 and a margin
    double width = 0, height = 0;
    // An unknown or zero width also gives 0, which keeps the division below valid.
    if (emscripten_get_element_css_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS ||
        width <= 0 || width >= kSmallCanvas)
        return 0;
    // A buffer 1280 wide shown across 640 CSS pixels gives 46 * 1280 / 640 = 92.
    return static_cast<float>(kFinger * canvasBufferWidth / width);
}

void ReadBrowserDevice(Device& device) {
    std::unique_ptr<char, decltype(&std::free)> language(BrowserLanguage(), &std::free);
    std::string code = Device::LanguageFromLocale(language.get());
    device.SetLanguage(code.empty() ? "en" : code);
    device.SetMobile(CoarsePointer() != 0);
}

}  // namespace platform::web
