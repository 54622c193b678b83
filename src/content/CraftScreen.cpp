#include "content/CraftScreen.h"

#include "content/UiBuild.h"

namespace content {

CraftScreenParts BuildCraftScreen(platform::Engine& e, platform::GameObject* canvas) {
    platform::GameObject* go = e.CreateObject("ScreenCraft", canvas);
    auto* screen = go->AddComponent<ScreenCraft>();
    platform::Button* close =
        ui::MakeButton(e, go, "BtnClose", {860, 440}, {120, 120}, platform::Color::White(), "X");
    go->SetActive(false);
    return {screen, close};
}

}  // namespace content
