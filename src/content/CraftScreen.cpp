/*
 * Assembles the crafting screen from two layers that must line up: world sprites for the panel,
 * grid, trash and hand, and a canvas with the title and buttons, placed from the same panel
 * constants through Canvas(). The ScreenCraft component is created first because the part builders
 * fill in its fields, and its object is switched off once everything hangs below it. Cells are not
 * created here; the screen only receives a template for each kind. The item dialog has a separate
 * canvas outside the screen's object, so switching the screen off leaves it usable.
 */
#include "content/CraftScreen.h"

#include <string>

#include "content/CutsceneBuild.h"
#include "content/HomeLabel.h"
#include "content/UiBuild.h"
#include "crafting/Cell_Body.h"
#include "crafting/Cell_Head.h"
#include "crafting/Cell_Weapon.h"
#include "crafting/ItemDialod.h"
#include "crafting/ScreenCraft.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TouchArea.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace content {
namespace {

using cutscene::MakeSprite;

constexpr const char* kLayer = "Layer_4";
// The panel sits right of the hero. Its canvas parts are placed for the home camera (half height
// 5 at the origin), at 108 reference pixels to a world unit.
constexpr Vec2 kPanelAt{3.4f, 0.3f};
constexpr Vec2 kPanelSize{7.2f, 5.6f};
// Ten world units of camera height over 1080 reference pixels.
constexpr float kPixelsPerUnit = 108;
// Grid coordinates: the drop reaches of the cells are in these units.
constexpr float kGridScale = 0.0115f;
constexpr Vec2 kGridAt{-0.3f, -0.2f};
// In grid units, leaving a gap of 8 between cells. Five columns span 4 * 96 + 88 = 472, which the
// scale turns into about 5.43 of the panel's 7.2 units.
constexpr float kPitch = 96;  // between neighbouring places
constexpr float kCellSize = 88;
constexpr int kColumns = 5;
// In panel units. The grid's right edge is at -0.3 + 236 * 0.0115 = 2.41 and the trash starts at
// 2.95 - 0.4 = 2.55, so the two do not overlap; a wider pitch or scale would use up that gap.
constexpr Vec2 kTrashAt{2.95f, -1.86f};  // right of the bottom row
constexpr Vec2 kTrashSize{0.8f, 0.9f};
// Orders within kLayer, from the back: panel 0, trash 1, places 2, cells 5, opening burst 39, hand
// 40. Cells have to stay above the places, or the empty slot's picture would cover the item.
constexpr int kPlaceOrder = 2;
constexpr int kCellOrder = 5;
constexpr int kHandOrder = 40;
constexpr int kDialogCanvasOrder = 50;
constexpr Color kGlass{1, 1, 1, 1};
constexpr Color kDim{0, 0, 0, 0.6f};

// The panel's top edge, (3.4, 3.1) in the world, becomes (367.2, 334.8) on the canvas.
Vec2 Canvas(Vec2 world) {
    return world * kPixelsPerUnit;
}

platform::SpriteRenderer* Sprite(platform::Engine& e, GameObject* parent, const std::string& name,
                                 const std::string& picture, Vec2 at, Vec2 size, int order) {
    // The shared helper takes no layer, so it is set afterwards. Parts made without this wrapper,
    // the cells and the opening burst, set kLayer themselves.
    platform::SpriteRenderer* sprite = MakeSprite(e, parent, name, picture, at, size, order);
    sprite->sortingLayerName = kLayer;
    return sprite;
}

// The component type is what sets one kind of cell apart from another; the string only names the
// template, and each object made from it is called "Cell".
template <class Kind>
platform::Template CellTemplate(const std::string& kind) {
    return {"Cell_" + kind, [](platform::Engine& e) {
                GameObject* go = e.CreateObject("Cell");
                platform::SpriteRenderer* sprite = go->AddComponent<platform::SpriteRenderer>();
                // Grid units: a cell needs a parent scaled by kGridScale, such as the grid or a
                // field, or it would be 88 world units wide.
                sprite->drawSize = Vec2{kCellSize, kCellSize};
                sprite->sortingLayerName = kLayer;
                sprite->sortingOrder = kCellOrder;
                go->AddComponent<platform::TouchArea>()->size = {kCellSize, kCellSize};
                go->AddComponent<Kind>();
                return go;
            }};
}

// The 20 places in reading order, five to a row, and under each the picture of an empty slot.
GameObject* MakeGrid(platform::Engine& e, GameObject* panel) {
    GameObject* grid = e.CreateObject("Grid", panel);
    grid->transform.localPosition = kGridAt;
    grid->transform.localScale = {kGridScale, kGridScale, 1};
    for (int i = 0; i < ScreenCraft::kCells; ++i) {
        int column = i % kColumns;
        int row = i / kColumns;
        // Centres the block on the grid's origin: place 0 is at (-192, 144), place 7 at (0, 48),
        // place 19 at (192, -144). The 2 and the 1.5 are half of the column and row counts less
        // one, so they must change along with kColumns or kCells.
        Vec2 at{(column - 2) * kPitch, (1.5f - row) * kPitch};
        // A place takes no press of its own; its area is where a keyboard's ring can stand, to
        // carry an item there.
        Sprite(e, grid, "Place_" + std::to_string(i), "UI/Craft/Place", at, {kCellSize, kCellSize},
               kPlaceOrder)
            ->gameObject->AddComponent<platform::TouchArea>()
            ->size = {kCellSize, kCellSize};
    }
    return grid;
}

GameObject* MakeField(platform::Engine& e, GameObject* panel, const std::string& name) {
    // Same position and scale as the grid, so a cell's local coordinates in a field match those of
    // the place under it.
    GameObject* field = e.CreateObject(name, panel);
    field->transform.localPosition = kGridAt;
    field->transform.localScale = {kGridScale, kGridScale, 1};
    return field;
}

void MakeWorldParts(platform::Engine& e, ScreenCraft& screen) {
    GameObject* panel = e.CreateObject("Panel", screen.gameObject);
    panel->transform.localPosition = kPanelAt;
    screen.trans = panel;
    Sprite(e, panel, "Back", "UI/Craft/Panel", {0, 0}, kPanelSize, 0);
    GameObject* grid = MakeGrid(e, panel);
    screen.grid = grid;
    screen.headField = MakeField(e, panel, "HeadField");
    screen.bodyField = MakeField(e, panel, "BodyField");
    screen.weaponField = MakeField(e, panel, "WeaponField");
    platform::SpriteRenderer* trash =
        Sprite(e, panel, "Trash", "UI/Craft/Trash", kTrashAt, kTrashSize, 1);
    trash->gameObject->AddComponent<platform::TouchArea>()->size = kTrashSize;
    // The picture hangs below and right of the hand's point, so the fingertip is what moves
    // between the hand's two ends.
    GameObject* hand = e.CreateObject("Hand", grid);
    // Offset in grid units: the picture reaches from 2 above the hand's point to 78 below it.
    Sprite(e, hand, "Picture", "UI/Craft/Hand", {9, -38}, {70, 80}, kHandOrder);
    hand->SetActive(false);
    screen.hand = hand;
    auto* fx = e.CreateObject("OpenFx", panel)->AddComponent<platform::ParticleEffect>();
    // Otherwise the burst would start whenever the panel is switched on, not when the screen asks
    // for it.
    fx->playOnEnable = false;
    fx->duration = 0.6f;
    fx->emission = {22, 0.55f, 2.6f, 0.16f, {1, 0.86f, 0.35f, 1}};
    fx->sortingLayerName = kLayer;
    fx->sortingOrder = kHandOrder - 1;
    screen.openFx = fx;
    screen.cellHead = CellTemplate<Cell_Head>("head");
    screen.cellBody = CellTemplate<Cell_Body>("body");
    screen.cellWeapon = CellTemplate<Cell_Weapon>("weapon");
}

// A page button with its marker in the top-right corner.
platform::Image* MakePageButton(platform::Engine& e, GameObject* parent, ScreenCraft& screen,
                                const std::string& name, const std::string& kind, Vec2 at,
                                platform::Ref<GameObject>& marker) {
    platform::Button* button = ui::MakeButton(e, parent, name, at, {120, 120}, kGlass);
    // The kind is copied into the listener, since the parameter refers to a temporary string that
    // is gone once the build returns.
    button->onClick.AddListener([target = platform::Ref<ScreenCraft>(&screen), kind] {
        if (target) target->Open(kind);
    });
    platform::Image* indic = ui::MakeImage(e, button->gameObject, "Indic", {46, 46}, {44, 44},
                                           kGlass, "UI/Craft/Marker");
    // The marker covers the button's corner, from 24 to 68 off its centre where the button ends at
    // 60; as a target it would take presses meant for the button.
    indic->raycastTarget = false;
    indic->gameObject->SetActive(false);
    marker = indic->gameObject;
    return button->gameObject->GetComponent<platform::Image>();
}

platform::Button* MakeCanvasParts(platform::Engine& e, ScreenCraft& screen) {
    GameObject* canvas = ui::MakeCanvas(e, "CraftCanvas", 0);
    // Below the screen's object, so the canvas is switched on and off together with the world
    // parts.
    canvas->transform.SetParent(&screen.transform(), false);
    Vec2 top = Canvas(kPanelAt + Vec2{0, kPanelSize.y * 0.5f});
    Vec2 left = Canvas(kPanelAt - Vec2{kPanelSize.x * 0.5f, 0});
    screen.nameTxt = ui::MakeText(e, canvas, "Title", top + Vec2{0, -46}, {520, 64}, "", 44);
    // The left edge is at x = -21.6, so a button 120 wide centred 60 further left just touches the
    // panel. The three stand 140 apart, leaving gaps of 20.
    screen.btnHeadImg = MakePageButton(e, canvas, screen, "BtnHead", "head", left + Vec2{-60, 150},
                                       screen.indicHead);
    screen.btnArmorImg = MakePageButton(e, canvas, screen, "BtnBody", "body", left + Vec2{-60, 10},
                                        screen.indicBody);
    screen.btnWeaponImg = MakePageButton(e, canvas, screen, "BtnWeapon", "weapon",
                                         left + Vec2{-60, -130}, screen.indicWeapon);
    platform::Button* sort = ui::MakeButton(e, canvas, "BtnSort", top + Vec2{-300, -46}, {110, 84},
                                            kGlass, "", "UI/Craft/Sort");
    sort->onClick.AddListener([target = platform::Ref<ScreenCraft>(&screen)] {
        // The type is read at the press, so the sort applies to the page open at that moment.
        if (target) target->Sort(target->type);
    });
    platform::Button* close = ui::MakeButton(e, canvas, "BtnCraftClose", top + Vec2{300, -10},
                                             {96, 96}, kGlass, "", "UI/Craft/Close");
    close->cancel = true;
    // No listener is attached here. The button goes out through CraftScreenParts, and closing is
    // wired by whoever receives it.
    return close;
}

// Over every home screen, the safe's too: a new best from the safe shows while the crafting
// screen is closed.
ItemDialod* MakeDialog(platform::Engine& e) {
    GameObject* canvas = ui::MakeCanvas(e, "CraftDialog", kDialogCanvasOrder);
    GameObject* root = e.CreateObject("ItemDialod", canvas);
    auto* dialog = root->AddComponent<ItemDialod>();
    dialog->colorArr = {Color{0.55f, 0.62f, 0.7f, 1}, Color{0.3f, 0.66f, 0.35f, 1},
                        Color{0.27f, 0.5f, 0.9f, 1}, Color{0.95f, 0.62f, 0.15f, 1}};
    ui::MakeImage(e, root, "Dim", {0, 0}, {1920, 1080}, kDim);
    GameObject* panel =
        ui::MakeImage(e, root, "Panel", {0, 0}, {640, 700}, kGlass, "UI/Dialog/Panel")->gameObject;
    dialog->trans = panel;
    dialog->line = ui::MakeImage(e, panel, "Line", {0, 225}, {560, 70}, kGlass, "UI/Dialog/Band");
    dialog->nameTxt = ui::MakeText(e, panel, "Name", {0, 225}, {540, 64}, "", 48);
    // Under the band's right end, beside the picture, and shown with the band whose colour it
    // puts in numbers; the heading on the band takes all its width in Russian.
    dialog->levelTxt =
        ui::MakeText(e, dialog->line->gameObject, "Level", {215, -65}, {150, 50}, "", 34);
    dialog->levelTxt->outline = {0.12f, 0.08f, 0.06f, 1};
    dialog->icon = ui::MakeImage(e, panel, "Icon", {0, 30}, {260, 260}, kGlass);
    dialog->descriptionTxt =
        ui::MakeText(e, panel, "Description", {0, -160}, {540, 60}, "", 42, {0.2f, 0.14f, 0.1f, 1});
    platform::Button* close = ui::MakeLabelledButton(e, panel, "Close", {0, -265}, {240, 84},
                                                     kGlass, {"ОК", "OK"}, "UI/Dialog/Button");
    close->cancel = true;
    close->onClick.AddListener([target = platform::Ref<ItemDialod>(dialog)] {
        if (target) target->Close();
    });
    // Only the dialog's root is switched off, after its parts are in place; the canvas above it
    // stays on.
    root->SetActive(false);
    return dialog;
}

}  // namespace

GameObject* MarkHomeButton(platform::Engine& e, GameObject* canvas, const std::string& button) {
    // A missing canvas or button gives null, which BuildCraftScreen stores in indicCommon as it
    // is, so users of that field must allow for it.
    platform::Transform* home = canvas ? canvas->transform.Find("HomeButtons/" + button) : nullptr;
    if (!home) return nullptr;
    platform::Image* marker =
        ui::MakeImage(e, home->gameObject, "Indic", {70, 70}, {52, 52}, kGlass, "UI/Craft/Marker");
    marker->raycastTarget = false;
    marker->gameObject->SetActive(false);
    return marker->gameObject;
}

CraftScreenParts BuildCraftScreen(platform::Engine& e, GameObject* canvas) {
    e.BeginBuild();
    GameObject* root = e.CreateObject("ScreenCraft");
    auto* screen = root->AddComponent<ScreenCraft>();
    MakeWorldParts(e, *screen);
    platform::Button* close = MakeCanvasParts(e, *screen);
    screen->ItemDialod_ = MakeDialog(e);
    screen->indicCommon = MarkHomeButton(e, canvas, "BtnCraft");
    // Switched off before EndBuild, so the build closes with the screen already inactive. The
    // dialog and the home button's marker are not below this object and were hidden by their own
    // builders.
    root->SetActive(false);
    e.EndBuild();
    return {screen, close};
}

}  // namespace content
