#include <gtest/gtest.h>

#include <memory>

#include "home/MenuWorld.h"
#include "platform/Browser.h"
#include "platform/Services.h"

using menus_test::MenuWorld;

namespace {

// A browser page that can fill the screen, counting the asks.
class FillingBrowser : public platform::RecordingBrowser {
public:
    bool CanFillScreen() const override { return true; }
    void ToggleFillScreen() override { ++toggles; }
    int toggles = 0;
};

}  // namespace

// The settings have a fullscreen button only where the browser can fill the screen (the page on a
// phone); a press on it asks the browser each time.
TEST(FullscreenButton, NoneWhereTheBrowserCannotFillTheScreen) {
    MenuWorld desktop;
    EXPECT_EQ(SceneQuery::Resolve(desktop.engine, "Btn_Fullscreen"), nullptr);
}

TEST(FullscreenButton, EachPressAsksTheBrowser) {
    FillingBrowser* browser = nullptr;
    MenuWorld page({}, [&](GameManager& gm) {
        auto filling = std::make_unique<FillingBrowser>();
        browser = filling.get();
        gm.GetEngine().services->browser = std::move(filling);
    });
    page.m.settings->Open();
    page.Frames(1);
    page.PressAt("Btn_Fullscreen");
    page.PressAt("Btn_Fullscreen");
    EXPECT_EQ(browser->toggles, 2);
    EXPECT_TRUE(page.Shown("ScreenSettings"));
}
