/*
 * Builds the accessibility panel, its entry on the settings screen and the battle HUD's assist
 * mark. The options come from a table, and each row becomes a caption and a button whose text is
 * registered with the ScreenAccess component. Those texts start empty, so they are filled in one
 * go once all the rows stand. Wording that depends on assist mode is left to AssistNote
 * components, which carry both languages.
 */
#include "content/AccessParts.h"

#include "content/HomeLabel.h"
#include "content/MenuParts.h"
#include "core/AssistNote.h"
#include "home/LanguageText.h"

using platform::GameObject;
using platform::Text;
using platform::Vec2;

namespace content {
namespace {

// The caption box spans -510 to 110 and the button 200 to 480, which leaves 90 between them and
// keeps both inside the panel's half width of 550.
constexpr float kRowX = -200;
constexpr float kButtonX = 340;
constexpr Vec2 kNameSize{620, 100};
constexpr Vec2 kButtonSize{280, 100};
constexpr float kNameFont = 40;

const Caption kAssistStated{"Режим помощи: враги наносят 60% урона",
                            "Assist mode: enemies deal 60% of their damage"};

// Ties one option to its button: the key its value text is stored under, the button's object name,
// the caption, the height on the panel and the ScreenAccess method a press calls.
struct OptionRow {
    ScreenAccess::Option option;
    const char* button;
    Caption name;
    float y;
    void (ScreenAccess::*press)();
};

void BuildRow(platform::Engine& e, GameObject* panel, ScreenAccess* access, const OptionRow& row) {
    Text* name = ui::MakeLabel(e, panel, std::string(row.button) + "Text", {kRowX, row.y},
                               kNameSize, kNameFont, row.name, menu::kWhite);
    name->alignment = platform::TextAlignment::Left;
    Text* value = nullptr;
    // The button is made without wording and hands its text back through the last argument, so
    // that ScreenAccess can write the current value on it.
    menu::Bind(menu::MakeSpriteButton(e, panel, row.button, {kButtonX, row.y}, kButtonSize,
                                      "UI/Menus/BtnMid", "", &value),
               access, row.press);
    access->valueTxt[row.option] = value;
}

// On the settings screen: the way to the panel, and the plain statement while assist is on.
void AddToSettings(platform::Engine& e, ScreenSettings* settings, ScreenAccess* access) {
    // The settings screen must already have a child named Panel, as the result of Find is used
    // straight away.
    GameObject* panel = settings->transform().Find("Panel")->gameObject;
    Text* label = nullptr;
    platform::Button* open = menu::MakeSpriteButton(e, panel, "Btn_Access", {365, -250}, {300, 110},
                                                    "UI/Menus/BtnMid", "", &label);
    label->fontSize = 32;
    label->gameObject->AddComponent<LanguageText>()->caption = {"Доступность", "Accessibility"};
    menu::Bind(open, access, &ScreenAccess::Open);
    Text* stated = ui::MakeText(e, panel, "AssistText", {0, 248}, {960, 50}, "", 32, menu::kAmber);
    stated->gameObject->AddComponent<AssistNote>()->caption = kAssistStated;
}

}  // namespace

ScreenAccess* BuildAccessScreen(platform::Engine& e, GameObject* canvas, ScreenSettings* settings) {
    menu::Screen screen =
        menu::MakeScreen(e, canvas, "ScreenAccess", "Panel", {1100, 820}, "UI/Menus/PanelSettings");
    auto* access = screen.root->AddComponent<ScreenAccess>();
    access->screenSettings = settings;
    ui::MakeLabel(e, screen.panel, "AccessTitle", {0, 320}, {800, 90}, 66,
                  {"Доступность", "Accessibility"}, menu::kAmber);
    using A = ScreenAccess;
    // Rows stand 125 apart, from 190 down to -185. A fifth at -310 would run into the two hints
    // below, at -280 and -340.
    const OptionRow rows[] = {
        {A::kTextSize, "Btn_TextSize", {"Размер текста", "Text size"}, 190, &A::TextSize},
        {A::kCaptionBand,
         "Btn_CaptionBand",
         {"Сплошной фон субтитров", "Solid caption band"},
         65,
         &A::CaptionBand},
        {A::kCalmMotion,
         "Btn_CalmMotion",
         {"Спокойное движение", "Calm motion"},
         -60,
         &A::CalmMotion},
        {A::kAssist, "Btn_Assist", {"Режим помощи", "Assist mode"}, -185, &A::Assist},
    };
    for (const OptionRow& row : rows) BuildRow(e, screen.panel, access, row);
    ui::MakeLabel(e, screen.panel, "AssistHint", {0, -280}, {920, 60}, 30,
                  {"Помощь: враги наносят 60% урона", "Assist: enemies deal 60% of their damage"},
                  menu::kAmber);
    ui::MakeLabel(e, screen.panel, "CalmHint", {0, -340}, {920, 60}, 30,
                  {"Спокойно: без тряски и вспышек, числа медленнее",
                   "Calm: no shake or flashes, slower numbers"},
                  menu::kWhite);
    platform::Button* close = menu::MakeSpriteButton(e, screen.panel, "Btn_AccessClose", {540, 400},
                                                     {100, 100}, "UI/Menus/BtnClose");
    close->cancel = true;
    menu::Bind(close, access, &ScreenAccess::Close);
    AddToSettings(e, settings, access);
    // Comes after the rows, because valueTxt is only complete once each of them has been built.
    access->ShowValues();
    return access;
}

// Right of the stage label, clear of the boss bar that takes the label's place on boss levels.
void BuildAssistMark(platform::Engine& e, GameObject* hudCanvas) {
    Text* mark =
        ui::MakeText(e, hudCanvas, "AssistMark", {440, 420}, {260, 50}, "", 34, menu::kAmber);
    mark->outline = platform::Color{0.08f, 0.06f, 0.1f, 1};
    mark->gameObject->AddComponent<AssistNote>()->caption = {"Помощь 60%", "Assist 60%"};
}

}  // namespace content
