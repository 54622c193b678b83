/*
 * Lays out the key table as two columns of rows, with reset, hint and close, and wires the buttons
 * to the ScreenControls it puts on the screen's root. The row index ties the table together: it
 * picks the caption, gives the place of the key's label in keyTxt and is what the key's button
 * passes to Choose. The opener is added last, on the settings screen's own panel, so that screen
 * has to be built before this one.
 */
#include "content/ControlsScreen.h"

#include <string>

#include "content/HomeLabel.h"
#include "content/MenuParts.h"
#include "platform/KeyBindings.h"

using platform::GameObject;
using platform::Vec2;

namespace content {
namespace {

constexpr Vec2 kKeySize{170, 84};
// Eight rows fill two columns. A ninth would count as a third column, and BuildRow would put it on
// top of the second, as it knows only two x positions.
constexpr int kRowsPerColumn = 4;

// What each of the table's keys does, in the table's order.
const Caption kNames[] = {
    {"Удар ногой", "Kick"},     {"Пистолет", "Pistol"}, {"Лапы", "Paws"},
    {"Пулемёт", "Machine gun"}, {"Граната", "Grenade"}, {"Огнемёт", "Flame"},
    {"Ускорение", "Speed"},     {"Пауза", "Pause"},
};

// One row: what the key does, and the button that shows the key and waits for a new one.
void BuildRow(platform::Engine& e, GameObject* panel, ScreenControls* controls, int row,
              const std::string& action) {
    // Row 5 gives column 1 and y = 190 - 105 = 85, level with row 1 on the left.
    int column = row / kRowsPerColumn;
    float y = 190 - (row % kRowsPerColumn) * 105.0f;
    float x = column == 0 ? -330 : 170;  // the right column's keys end inside the panel
    ui::MakeLabel(e, panel, "KeyName_" + action, {x, y}, {300, 80}, 38, kNames[row], menu::kWhite);
    platform::Text* label = nullptr;
    platform::Button* key = menu::MakeSpriteButton(e, panel, "Key_" + action, {x + 240, y},
                                                   kKeySize, "UI/Menus/BtnMid", "", &label);
    label->fontSize = 36;
    // Rows are built in ascending order, so the label lands at keyTxt[row], the same number the
    // press below sends.
    controls->keyTxt.push_back(label);
    key->onClick.AddListener([target = platform::Ref<ScreenControls>(controls), row] {
        if (ScreenControls* t = target.Get()) t->Choose(row);
    });
}

void BuildOpener(platform::Engine& e, ScreenSettings* settings, ScreenControls* controls) {
    // With no such panel the opener is left out, and the rest of the screen still stands.
    platform::Transform* panel = settings->transform().Find("Panel");
    if (!panel) return;
    // Beside the language buttons; the row below holds the reset and the accessibility.
    platform::Button* open = menu::MakeSpriteButton(e, panel->gameObject, "Btn_Controls",
                                                    {400, -100}, {240, 100}, "UI/Menus/BtnMid");
    ui::MakeLabel(e, open->gameObject, "Label", {0, 4}, {230, 90}, 34, {"Управление", "Controls"},
                  menu::kInk);
    menu::Bind(open, controls, &ScreenControls::Open);
}

}  // namespace

ScreenControls* BuildControlsScreen(platform::Engine& e, GameObject* canvas,
                                    ScreenSettings* settings) {
    menu::Screen screen = menu::MakeScreen(e, canvas, "ScreenControls", "Panel", {1100, 820},
                                           "UI/Menus/PanelSettings");
    auto* controls = screen.root->AddComponent<ScreenControls>();
    controls->screenSettings = settings;
    ui::MakeLabel(e, screen.panel, "ControlsTitle", {0, 320}, {800, 90}, 66,
                  {"Управление", "Controls"}, menu::kAmber);
    platform::KeyBindings defaults;
    // Stops at the shorter of the two lists, so kNames is not read past its end: an action added
    // to the bindings gets a row only once it has a caption.
    for (size_t row = 0; row < defaults.All().size() && row < std::size(kNames); ++row)
        BuildRow(e, screen.panel, controls, static_cast<int>(row), defaults.All()[row].action);
    platform::Button* reset = menu::MakeSpriteButton(e, screen.panel, "Btn_KeysDefault", {0, -250},
                                                     {420, 110}, "UI/Menus/BtnMid");
    ui::MakeLabel(e, reset->gameObject, "Label", {0, 4}, {400, 100}, 40,
                  {"По умолчанию", "Defaults"}, menu::kInk);
    menu::Bind(reset, controls, &ScreenControls::Defaults);
    controls->hintTxt =
        ui::MakeText(e, screen.panel, "ControlsHint", {0, -345}, {1000, 50}, "", 32);
    platform::Button* close = menu::MakeSpriteButton(e, screen.panel, "Btn_ControlsClose",
                                                     {540, 400}, {100, 100}, "UI/Menus/BtnClose");
    close->cancel = true;
    menu::Bind(close, controls, &ScreenControls::Close);
    BuildOpener(e, settings, controls);
    return controls;
}

}  // namespace content
