#include "content/MenuScreens.h"

#include "content/UiBuild.h"

using platform::Button;
using platform::GameObject;

namespace content {

namespace {
template <class T>
T* Screen(platform::Engine& e, GameObject* canvas, const char* name, Button** close) {
    GameObject* go = e.CreateObject(name, canvas);
    auto* screen = go->AddComponent<T>();
    if (close)
        *close = ui::MakeButton(e, go, "BtnClose", {860, 440}, {120, 120},
                                platform::Color::White(), "X");
    go->SetActive(false);
    return screen;
}
}  // namespace

MenuScreens BuildMenuScreens(platform::Engine& e, GameObject* canvas) {
    MenuScreens m{};
    m.upgrade = Screen<Upgrade>(e, canvas, "Upgrade", &m.upgradeClose);
    m.settings = Screen<ScreenSettings>(e, canvas, "ScreenSettings", &m.settingsClose);
    m.reset = Screen<ScreenReset>(e, canvas, "ScreenReset", &m.resetNo);
    m.credits = Screen<ScreenCredits>(e, canvas, "ScreenCredits", &m.creditsClose);
    m.info = Screen<ScreenInfo>(e, canvas, "ScreenInfo", nullptr);
    return m;
}

}  // namespace content
