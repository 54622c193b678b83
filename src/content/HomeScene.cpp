/*
 * Assembles the home scene around one SceneHome component: the room, the canvas with its buttons
 * and counters, and the screens those buttons open. The builders fill SceneHome's fields as they
 * go, and the button listeners call back into its Open and Close operations. The order matters:
 * the room supplies home.player and the buttons supply home.btnUpgrade_Img, and BuildScreens uses
 * both.
 */
#include "content/HomeScene.h"

#include "content/CraftScreen.h"
#include "content/HomeCoffee.h"
#include "content/HomeLabel.h"
#include "content/HomeRoom.h"
#include "content/MenuScreens.h"
#include "content/SafeScreen.h"
#include "content/UiBuild.h"
#include "fighters/PlayerController.h"
#include "home/SaveWarning.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace content {
namespace {

constexpr Color kInk{1.0f, 0.96f, 0.86f, 1};
// The line that progress is not being saved: light on a dark ring, readable over the room.
constexpr Color kWarning{1.0f, 0.82f, 0.72f, 1};
constexpr Color kWarningOutline{0.35f, 0.04f, 0.02f, 1};
constexpr Vec2 kFeature{170, 170};
constexpr float kFeatureX = -820;
constexpr Vec2 kCorner{120, 120};

// The name serves twice, as the object's name and as the sprite's: "BtnCraft" is drawn with
// "Home/BtnCraft". The x position is fixed, so callers choose only the height in the column.
Button* Feature(platform::Engine& e, GameObject* parent, const char* name, float y,
                std::function<void()> action) {
    Button* button = ui::MakeButton(e, parent, name, {kFeatureX, y}, kFeature, Color::White(), "",
                                    std::string("Home/") + name);
    button->onClick.AddListener(std::move(action));
    return button;
}

platform::Image* ImageOf(Button* button) {
    return button->GetComponent<platform::Image>();
}

// The listeners hold a reference to home, so the SceneHome must live as long as these buttons can
// be pressed.
void BuildHomeButtons(platform::Engine& e, GameObject* canvas, SceneHome& home) {
    GameObject* buttons = e.CreateObject("HomeButtons", canvas);
    // The parent of all these buttons and counters is kept, so that SceneHome can reach them as
    // one group.
    home.homeButtons = buttons;
    // The four feature buttons stand 200 apart (330, 130, -70, -270); at 170 high, that leaves 30
    // between neighbours.
    Feature(e, buttons, "BtnCraft", 330, [&home] { home.OpenCraft(); });
    home.btnUpgrade_Img =
        ImageOf(Feature(e, buttons, "BtnUpgrade", 130, [&home] { home.OpenUpgrade(); }));
    home.btnCase_Img = ImageOf(Feature(e, buttons, "BtnCase", -70, [&home] { home.OpenCase(); }));
    Button* coffee = Feature(e, buttons, "BtnCoffee", -270, [&home] { home.OpenCoffee(); });
    home.btnCoffe_img = ImageOf(coffee);
    platform::Image* marker = ui::MakeImage(e, coffee->gameObject, "IndicCoffee", {62, 62},
                                            {64, 64}, Color::White(), "Home/IndicCoffee");
    // The marker overlaps the button's corner; taking no presses itself, it leaves them to the
    // button.
    marker->raycastTarget = false;
    home.indicCoffe = marker->gameObject;

    ui::MakeButton(e, buttons, "BtnSettings", {860, 440}, kCorner, Color::White(), "",
                   "Home/BtnSettings")
        ->onClick.AddListener([&home] { home.OpenSettings(); });
    ui::MakeButton(e, buttons, "BtnCredits", {720, 440}, kCorner, Color::White(), "",
                   "Home/BtnCredits")
        ->onClick.AddListener([&home] { home.OpenCredits(); });
    Button* battle = ui::MakeButton(e, buttons, "BtnBattle", {690, -410}, {440, 170},
                                    Color::White(), "", "Home/BtnBattle");
    battle->onClick.AddListener([&home] { home.ToBattle(); });
    ui::MakeLabel(e, battle->gameObject, "Label", {0, 0}, {400, 120}, 64, {"В БОЙ", "TO BATTLE"},
                  kInk);

    ui::MakeImage(e, buttons, "MoneyPanel", {-300, 455}, {380, 110}, Color::White(),
                  "Home/MoneyPanel")
        ->raycastTarget = false;
    // Shows "0" until a real amount is written, while the day text below starts empty.
    home.greenTxt = ui::MakeText(e, buttons, "GreenText", {-260, 455}, {260, 90}, "0", 56, kInk);
    ui::MakeImage(e, buttons, "DayPanel", {150, 455}, {380, 110}, Color::White(), "Home/DayPanel")
        ->raycastTarget = false;
    home.dayTxt = ui::MakeText(e, buttons, "DayText", {150, 455}, {340, 90}, "", 56, kInk);
    platform::Text* warning =
        ui::MakeText(e, buttons, "SaveWarning", {0, 360}, {1400, 60}, "", 42, kWarning);
    warning->outline = kWarningOutline;
    // The text starts empty, and both wordings go to SaveWarning instead of through ui::Translate,
    // so this component holds the words for the line.
    warning->gameObject->AddComponent<SaveWarning>()->caption = {
        "Прогресс не сохраняется: запись не удалась",
        "Progress is not being saved: the save could not be written"};
}

// Call after BuildHomeRoom and BuildHomeButtons: home.btnUpgrade_Img and home.player are
// dereferenced here without a check.
void BuildScreens(platform::Engine& e, GameObject* canvas, SceneHome& home) {
    MenuScreens menus = BuildMenuScreens(e, canvas);
    home.upgrade = menus.upgrade;
    // The marker hangs on the home scene's upgrade button but is handed to the upgrade screen,
    // which links the two canvas parts.
    menus.upgrade->indic = BuildUpgradeMarker(e, home.btnUpgrade_Img->gameObject);
    home.screenSettings = menus.settings;
    home.screenReset = menus.reset;
    home.screenCredits = menus.credits;
    // The menu builders leave these close buttons unwired, because closing goes through SceneHome
    // and not through the screen itself.
    menus.upgradeClose->onClick.AddListener([&home] { home.CloseUpgrade(); });
    menus.settingsClose->onClick.AddListener([&home] { home.CloseSettings(); });
    menus.resetNo->onClick.AddListener([&home] { home.CloseReset(); });
    menus.creditsClose->onClick.AddListener([&home] { home.CloseCredits(); });

    CraftScreenParts craft = BuildCraftScreen(e, canvas);
    home.screenCraft = craft.screen;
    // The craft screen works on the hero standing in the room, not on a figure of its own.
    craft.screen->player = home.player->GetComponent<PlayerController>();
    craft.close->onClick.AddListener([&home] { home.CloseCraft(); });

    SceneCase* safe = BuildSafeScreen(e, canvas);
    // The safe needs the craft screen's pointer, so the craft screen is built first.
    safe->screenCraft = craft.screen;
    safe->onExit.AddListener([&home] { home.CloseCase(); });
    home.sceneCase = safe;
    home.coffeeScreen = BuildCoffeeScreen(e, canvas, home);
}

}  // namespace

void BuildHomeScene(platform::Engine& e) {
    GameObject* manager = e.CreateObject("SceneManager");
    manager->tag = "SceneManager";
    // Everything below fills this one component, so it is created before the room, the buttons and
    // the screens.
    auto* home = manager->AddComponent<SceneHome>();
    BuildHomeRoom(e, *home);
    GameObject* canvas = ui::MakeCanvas(e, "HomeCanvas", 0);
    BuildHomeButtons(e, canvas, *home);
    BuildScreens(e, canvas, *home);
}

}  // namespace content
