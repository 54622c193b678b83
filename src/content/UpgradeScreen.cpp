/*
 * Builds the upgrade menu: a panel with one row per upgrade in two columns, a money readout and a
 * close button. BuildRow makes each row's pictures and texts and stores them on its UpgradeField,
 * and BuildUpgradeScreen collects the rows in id order on the Upgrade component. The texts start
 * empty or as placeholders and are written later through those references.
 */
#include "content/UpgradeScreen.h"

#include <array>
#include <string>

#include "content/MenuParts.h"
#include "core/GameManager.h"
#include "home/Upgrade.h"
#include "home/UpgradeField.h"

using platform::GameObject;
using platform::Vec2;

namespace content {
namespace {

// Indexed by upgrade id, so the order matters. Too many entries fail to compile, but too few
// compile and leave null pointers at the end.
constexpr std::array<const char*, GameManager::kUpgradeCount> kIcons = {
    "UI/Upgrade/Hp",         "UI/Upgrade/Attack",    "UI/Upgrade/Crit",
    "UI/Hud/Attack_Leg",     "UI/Hud/Attack_Pistol", "UI/Upgrade/CatAttack",
    "UI/Hud/Attack_Paws",    "UI/Hud/Attack_Flame",  "UI/Hud/Attack_Machinegun",
    "UI/Hud/Attack_Grenade",
};
constexpr int kRowsPerColumn = 5;
constexpr Vec2 kRowSize{640, 130};
constexpr float kColumnX = 330;
constexpr float kTopRowY = 280;
// Rows are 130 high, so 14 is left between them.
constexpr float kRowPitch = 144;
constexpr platform::Color kValue{0.62f, 0.94f, 0.48f, 1};
constexpr platform::Color kMoneyInk{1.0f, 0.96f, 0.86f, 1};  // as on the home's counter

// The first five ids fill the left column and later ones the right. Id 7 gives x = 330 and y = 280
// - 144 * 2 = -8. An id of 10 would land on top of id 5, so more than ten upgrades need a new
// layout.
Vec2 RowPosition(int id) {
    const float x = id < kRowsPerColumn ? -kColumnX : kColumnX;
    return {x, kTopRowY - kRowPitch * static_cast<float>(id % kRowsPerColumn)};
}

platform::Text* Label(platform::Engine& e, GameObject* row, const std::string& name, Vec2 position,
                      Vec2 size, float fontSize, platform::Color color) {
    // Starts empty; the row's texts are filled in after building.
    platform::Text* label = ui::MakeText(e, row, name, position, size, "", fontSize, color);
    label->alignment = platform::TextAlignment::Left;
    return label;
}

UpgradeField* BuildRow(platform::Engine& e, GameObject* panel, int id) {
    const std::string n = std::to_string(id);
    GameObject* go =
        menu::MakeArt(e, panel, "UpgradeField_" + n, RowPosition(id), kRowSize, "UI/Menus/RowBack")
            ->gameObject;
    auto* row = go->AddComponent<UpgradeField>();
    row->id = id;
    row->iconSprite = kIcons[id];
    row->icon = menu::MakeArt(e, go, "Icon_" + n, {-250, 0}, {100, 100}, kIcons[id]);
    row->nameTxt = Label(e, go, "Name_" + n, {10, 36}, {390, 46}, 34, menu::kWhite);
    row->numTxt = Label(e, go, "Num_" + n, {10, 0}, {390, 38}, 28, kValue);
    // The 212x16 fill sits centred in the 220x24 track, leaving a rim of 4. It is the track's
    // child, so hiding lineBack hides both.
    platform::Image* track =
        menu::MakeArt(e, go, "Line_" + n, {-75, -38}, {220, 24}, "UI/Menus/LineTrack");
    row->line = menu::MakeArt(e, track->gameObject, "LineFill_" + n, {0, 0}, {212, 16},
                              "UI/Menus/LineFill");
    row->lineBack = track->gameObject;
    row->priceTxt = Label(e, go, "Price_" + n, {150, -38}, {130, 36}, 28, menu::kAmber);
    // A child of the price, so it moves and hides with it. The price box starts 65 left of its
    // centre and the coin ends at -67, just clear of the text.
    menu::MakeArt(e, row->priceTxt->gameObject, "Money", {-88, 0}, {42, 28}, "UI/Menus/Money");
    platform::Button* buy =
        menu::MakeSpriteButton(e, go, "Btn_Buy_" + n, {262, 0}, {96, 96}, "UI/BtnPlus_1");
    // Bound to this row, so TouchBtn runs on the row that holds the button and can tell its
    // upgrade by id.
    menu::Bind(buy, row, &UpgradeField::TouchBtn);
    row->btn = buy->gameObject;
    // Lies over the buy button as its child and starts hidden.
    row->lockMark =
        menu::MakeArt(e, buy->gameObject, "Lock_" + n, {0, 0}, {60, 60}, "UI/BtnLock")->gameObject;
    row->lockMark->SetActive(false);
    row->img = buy->GetComponent<platform::Image>();
    return row;
}

}  // namespace

UpgradeScreenParts BuildUpgradeScreen(platform::Engine& e, GameObject* canvas) {
    menu::Screen s =
        menu::MakeScreen(e, canvas, "Upgrade", "Field", {1360, 780}, "UI/Menus/PanelUpgrade");
    auto* upgrade = s.root->AddComponent<Upgrade>();
    upgrade->field = s.panel;
    // Both arrays are pushed in the same pass, so index, id and row agree in each.
    for (int id = 0; id < GameManager::kUpgradeCount; ++id) {
        UpgradeField* row = BuildRow(e, s.panel, id);
        upgrade->fieldsArr.push_back(row);
        upgrade->nameArr.push_back(row->nameTxt);
    }
    // Must follow the loop, when nameArr holds the name texts.
    upgrade->WriteLabels("EN");
    // Over the dim, where the home's money counter is.
    menu::MakeArt(e, s.root, "MoneyPanel", {-300, 455}, {380, 110}, "Home/MoneyPanel")
        ->raycastTarget = false;
    upgrade->greenTxt =
        ui::MakeText(e, s.root, "UpgradeMoney", {-260, 455}, {260, 90}, "0", 56, kMoneyInk);
    // Centred on the panel's top right corner, which is half of 1360 by 780.
    platform::Button* close = menu::MakeSpriteButton(e, s.panel, "Btn_UpgradeClose", {680, 390},
                                                     {100, 100}, "UI/Menus/BtnClose");
    close->cancel = true;
    // The close button is returned beside the component, since no listener is added to it here.
    return {upgrade, close};
}

}  // namespace content
