/*
 * Builds the home screen's coffee pop-up: a dimming backdrop, a panel on it, and the labels and
 * buttons on the panel. The cup button calls the CoffeeScreen, while buying and closing go
 * straight to SceneHome. Parts needed after building are handed over through the screen's fields,
 * and the finished tree is returned switched off.
 */
#include "content/HomeCoffee.h"

#include "content/HomeLabel.h"
#include "content/UiBuild.h"

using platform::Color;
using platform::GameObject;

namespace content {
namespace {
constexpr Color kInk{0.24f, 0.14f, 0.08f, 1};

GameObject* Label(platform::Engine& e, GameObject* parent, const char* name, platform::Vec2 at,
                  platform::Vec2 size, float fontSize, Caption caption) {
    return ui::MakeLabel(e, parent, name, at, size, fontSize, std::move(caption), kInk)->gameObject;
}
}  // namespace

// `home` is kept by pointer and by reference in the click handlers, so it must outlive the screen.
CoffeeScreen* BuildCoffeeScreen(platform::Engine& e, GameObject* canvas, SceneHome& home) {
    // Root of the pop-up: everything below hangs from it, so switching this one object shows or
    // hides it all.
    GameObject* go =
        ui::MakeImage(e, canvas, "CoffeeScreen", {0, 0}, {1920, 1080}, {0, 0, 0, 0.55f})
            ->gameObject;
    auto* screen = go->AddComponent<CoffeeScreen>();
    screen->sceneHome = &home;
    GameObject* panel =
        ui::MakeImage(e, go, "Panel", {0, 0}, {1100, 700}, Color::White(), "Home/CoffeePanel")
            ->gameObject;
    // Captions give the Russian text first, then the English.
    Label(e, panel, "Title", {0, 250}, {900, 100}, 64, {"КОФЕ", "COFFEE"});
    Label(e, panel, "Info", {0, 140}, {950, 110}, 34,
          {"Чашка кофе удваивает силу ударов на 60 секунд",
           "A cup of coffee doubles your punches for 60 seconds"});
    platform::Button* cup = ui::MakeButton(e, panel, "BtnAd", {-250, -60}, {380, 140},
                                           Color::White(), "", "Home/BtnCup");
    // Captures the pointer by value, as the local variable is gone by the time of a click.
    cup->onClick.AddListener([screen] { screen->ShowAd(); });
    screen->coffeeBtn = cup->gameObject;
    // A child of the cup button, so it disappears with it but can also be hidden alone.
    screen->adIcon = ui::MakeImage(e, cup->gameObject, "AdIcon", {150, 50}, {90, 90},
                                   Color::White(), "Home/AdIcon")
                         ->gameObject;
    platform::Button* buy = ui::MakeButton(e, panel, "BtnBuy", {250, -60}, {380, 140},
                                           Color::White(), "", "Home/BtnBuyMachine");
    buy->onClick.AddListener([&home] { home.BuyCoffeeMachine(); });
    screen->priceTxtOb = Label(e, panel, "PriceText", {250, -190}, {480, 96}, 36,
                               {"Кофемашина: кофе без рекламы", "The machine: coffee, no adverts"});
    screen->txtOb = Label(e, panel, "OwnedText", {0, -260}, {900, 80}, 38,
                          {"Кофемашина уже ваша", "The coffee machine is yours"});
    platform::Button* close = ui::MakeButton(e, panel, "BtnClose", {500, 300}, {110, 110},
                                             Color::White(), "", "Home/BtnClose");
    close->cancel = true;
    close->onClick.AddListener([&home] { home.CloseCCoffee(); });
    go->SetActive(false);
    return screen;
}

}  // namespace content
