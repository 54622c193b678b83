/*
 * Builds the menu screens as panels on the home canvas and returns their components in a
 * MenuScreens. Each builder makes a panel, adds the screen's component, stores the texts and
 * controls in its fields and binds the buttons to its operations. Some close buttons are bound
 * here; others go back unwired through the Button** parameters for the caller to connect. Texts
 * are mostly created empty and filled by WriteLabels, so that call has to follow the storing of
 * the labels.
 */
#include "content/MenuScreens.h"

#include <iterator>
#include <string>

#include "content/AccessParts.h"
#include "content/ControlsScreen.h"
#include "content/MenuParts.h"
#include "content/UpgradeScreen.h"
#include "platform/Browser.h"
#include "platform/Services.h"

using platform::Button;
using platform::GameObject;
using platform::Ref;
using platform::Text;
using platform::Vec2;

namespace content {
namespace {

constexpr Vec2 kCloseSize{100, 100};
constexpr const char* kClose = "UI/Menus/BtnClose";

// Always starts with an empty string; the words are written later through the field that the
// caller stores the result in.
Text* Heading(platform::Engine& e, GameObject* panel, const std::string& name, Vec2 position,
              Vec2 size, float fontSize, platform::Color color = menu::kWhite) {
    return ui::MakeText(e, panel, name, position, size, "", fontSize, color);
}

platform::Slider* VolumeSlider(platform::Engine& e, GameObject* panel, const std::string& name,
                               Vec2 position) {
    platform::Slider* slider =
        ui::MakeBar(e, panel, name, position, {420, 44}, menu::kWhite, menu::kWhite,
                    "UI/Menus/SliderTrack", "UI/Menus/SliderFill");
    // The loading screen uses the same MakeBar for a display-only bar, so dragging has to be
    // switched on here.
    slider->interactable = true;
    slider->raycastTarget = true;
    return slider;
}

// One volume line: its label, the minus button, the slider and the plus button, bound to the
// screen's operations for that volume.
struct VolumeLine {
    // Makes the object names: "Mus" gives "MusText", "Min_Mus", "MusSlider" and "Plus_Mus".
    const char* kind;
    float y;
    // Pointers to members let one builder fill different fields of ScreenSettings and call
    // different operations for each volume.
    Ref<Text> ScreenSettings::*label;
    Ref<platform::Slider> ScreenSettings::*slider;
    void (ScreenSettings::*minus)();
    void (ScreenSettings::*plus)();
    void (ScreenSettings::*changed)();
};

// The parts share one height and fit side by side: the label covers x from -510 to -230, minus
// -215 to -125, the slider -120 to 300 and plus 305 to 395. Widening one means moving the others.
void BuildVolumeLine(platform::Engine& e, GameObject* panel, ScreenSettings* s,
                     const VolumeLine& v) {
    const std::string kind = v.kind;
    s->*v.label = Heading(e, panel, kind + "Text", {-370, v.y}, {280, 70}, 46);
    menu::Bind(menu::MakeSpriteButton(e, panel, "Min_" + kind, {-170, v.y}, {90, 90},
                                      "UI/Menus/BtnVolMinus"),
               s, v.minus);
    platform::Slider* slider = VolumeSlider(e, panel, kind + "Slider", {90, v.y});
    // The listener ignores the value it is passed, since the operation takes no argument. The Ref
    // makes it do nothing once the screen is gone; menu::Bind can't be used because this event
    // carries a float.
    slider->onValueChanged.AddListener(
        [target = Ref<ScreenSettings>(s), changed = v.changed](float) {
            if (ScreenSettings* t = target.Get()) (t->*changed)();
        });
    s->*v.slider = slider;
    menu::Bind(menu::MakeSpriteButton(e, panel, "Plus_" + kind, {350, v.y}, {90, 90},
                                      "UI/Menus/BtnVolPlus"),
               s, v.plus);
}

void BuildVolumes(platform::Engine& e, GameObject* panel, ScreenSettings* s) {
    using S = ScreenSettings;
    // Another volume needs only a row here and the matching members in ScreenSettings.
    const VolumeLine lines[] = {
        {"Mus", 170, &S::musTxt, &S::musSlider, &S::Min_Mus, &S::Plus_Mus, &S::ValueMUSChange},
        {"Sound", 40, &S::soundTxt, &S::soundSlider, &S::Min_Sound, &S::Plus_Sound,
         &S::ValueSOUNDChange},
    };
    for (const VolumeLine& line : lines) BuildVolumeLine(e, panel, s, line);
}

// Save now, reset and start again, and load the scene again: small icons down the left corner,
// each with its label beside it, so that none reads as an unexplained "undo".
void BuildServiceButtons(platform::Engine& e, GameObject* panel, ScreenSettings* s) {
    struct Service {
        const char* name;
        const char* sprite;
        void (ScreenSettings::*operation)();
    };
    const Service services[] = {
        {"Btn_ManualSave", "UI/Menus/IconSave", &ScreenSettings::ManualSave},
        {"Btn_ResetSave", "UI/Menus/IconRestart", &ScreenSettings::ResetSave},
        {"Btn_Unlock", "UI/Menus/IconReload", &ScreenSettings::Unlock},
    };
    constexpr Vec2 kIcon{72, 72};
    // The icons stand at -165, -245 and -325. The last one ends at -361, inside the panel's lower
    // edge at -410.
    float y = -165;
    for (size_t i = 0; i < std::size(services); ++i) {
        const Service& service = services[i];
        Button* button =
            menu::MakeSpriteButton(e, panel, service.name, {-480, y}, kIcon, service.sprite);
        menu::Bind(button, s, service.operation);
        // The position is relative to the icon: 240 wide and centred at 168, the label runs from
        // 48 to 288, which leaves 12 beyond the icon's edge at 36.
        Text* label = ui::MakeText(e, button->gameObject, "Label", {168, 0}, {240, 72}, "", 26);
        label->alignment = platform::TextAlignment::Left;
        // The row's index picks the slot, so changing the order of the table also changes which
        // slot each label lands in.
        s->serviceTxt[i] = label;
        y -= 80;
    }
}

// A phone has no key to fill the screen: where the browser can, a button in the top corner fills
// it or gives it back.
void BuildFullscreenButton(platform::Engine& e, GameObject* panel) {
    platform::Browser* browser = e.services ? e.services->browser.get() : nullptr;
    // Without services, without a browser or where it can't fill the screen, no button is made at
    // all.
    if (!browser || !browser->CanFillScreen()) return;
    Button* button = menu::MakeSpriteButton(e, panel, "Btn_Fullscreen", {-450, 320}, {90, 90},
                                            "UI/Menus/IconFullscreen");
    // The browser is fetched again at each press rather than kept from build time; only the
    // engine's address is captured, so the engine must outlive the button.
    button->onClick.AddListener([engine = &e] {
        if (platform::Browser* b = engine->services->browser.get()) b->ToggleFillScreen();
    });
}

// `reset` must already be built, as its pointer is stored here. `close` receives a button that
// answers to cancel but has no listener yet.
ScreenSettings* BuildSettings(platform::Engine& e, GameObject* canvas, ScreenReset* reset,
                              Button** close) {
    menu::Screen screen = menu::MakeScreen(e, canvas, "ScreenSettings", "Panel", {1100, 820},
                                           "UI/Menus/PanelSettings");
    auto* s = screen.root->AddComponent<ScreenSettings>();
    s->screenReset = reset;
    s->NameTxt = Heading(e, screen.panel, "NameText", {0, 320}, {800, 90}, 66, menu::kAmber);
    BuildVolumes(e, screen.panel, s);
    Button* ru = menu::MakeSpriteButton(e, screen.panel, "Btn_Ru", {-130, -100}, {200, 100},
                                        "UI/Menus/BtnLang_Off", "RU");
    Button* en = menu::MakeSpriteButton(e, screen.panel, "Btn_En", {130, -100}, {200, 100},
                                        "UI/Menus/BtnLang_Off", "EN");
    // Both language buttons start with the same "Off" sprite; their images go to the screen so
    // that it can change them later.
    s->ruImg = ru->GetComponent<platform::Image>();
    s->enImg = en->GetComponent<platform::Image>();
    menu::Bind(ru, s, &ScreenSettings::Ru);
    menu::Bind(en, s, &ScreenSettings::En);
    Text* resetLabel = nullptr;
    Button* resetButton = menu::MakeSpriteButton(e, screen.panel, "Btn_Reset", {0, -250},
                                                 {360, 120}, "UI/Menus/BtnMid", "", &resetLabel);
    // The label pointer was filled by MakeSpriteButton even though the text is empty, so the size
    // can be set before any words exist.
    resetLabel->fontSize = 38;
    s->ResetTxt = resetLabel;
    menu::Bind(resetButton, s, &ScreenSettings::Open_Reset_Data);
    BuildServiceButtons(e, screen.panel, s);
    BuildFullscreenButton(e, screen.panel);
    *close = menu::MakeSpriteButton(e, screen.panel, "Btn_SettingsClose", {540, 400}, kCloseSize,
                                    kClose);
    (*close)->cancel = true;
    // Comes after the labels above are stored, so that they have words before the screen is first
    // opened.
    s->WriteLabels("EN");
    return s;
}

// Yes is bound to the screen's own operation, while No is returned through `no` for the caller to
// wire.
ScreenReset* BuildReset(platform::Engine& e, GameObject* canvas, Button** no) {
    menu::Screen screen =
        menu::MakeScreen(e, canvas, "ScreenReset", "Panel", {1000, 600}, "UI/Menus/PanelReset");
    auto* r = screen.root->AddComponent<ScreenReset>();
    r->attantionTxt =
        Heading(e, screen.panel, "AttantionText", {0, 200}, {900, 100}, 72, menu::kAmber);
    r->textTxt = Heading(e, screen.panel, "QuestionText", {0, 30}, {900, 220}, 44);
    Text* yes = nullptr;
    Text* noLabel = nullptr;
    menu::Bind(menu::MakeSpriteButton(e, screen.panel, "Btn_Yes", {-200, -190}, {320, 110},
                                      "UI/Menus/BtnMid", "", &yes),
               r, &ScreenReset::Touch_Yes);
    *no = menu::MakeSpriteButton(e, screen.panel, "Btn_No", {200, -190}, {320, 110},
                                 "UI/Menus/BtnMid", "", &noLabel);
    (*no)->cancel = true;
    // The button builder delivers labels through Text** parameters, so they pass through local
    // variables before being stored in the fields.
    r->yesTxt = yes;
    r->noTxt = noLabel;
    r->WriteLabels("EN");
    return r;
}

ScreenCredits* BuildCredits(platform::Engine& e, GameObject* canvas, Button** close) {
    menu::Screen screen =
        menu::MakeScreen(e, canvas, "ScreenCredits", "Panel", {1100, 720}, "UI/Menus/PanelCredits");
    auto* c = screen.root->AddComponent<ScreenCredits>();
    c->gameTxt = Heading(e, screen.panel, "GameText", {0, 200}, {1000, 170}, 46);
    struct Link {
        const char* name;
        float y;
        // Names the field that receives this row's label, so one loop can build all the links.
        Ref<Text> ScreenCredits::*label;
        void (ScreenCredits::*operation)();
    };
    const Link links[] = {
        {"Btn_Private", 30, &ScreenCredits::privateTxt, &ScreenCredits::Open_private},
        {"Btn_Rate", -100, &ScreenCredits::rateTxt, &ScreenCredits::Open_Rate},
        {"Btn_More", -230, &ScreenCredits::moreTxt, &ScreenCredits::Open_More},
    };
    // Rows 130 apart with buttons 100 high leave 30 between them.
    for (const Link& link : links) {
        Text* label = nullptr;
        // Wide enough for "Политика конфиденциальности" on one line.
        menu::Bind(menu::MakeSpriteButton(e, screen.panel, link.name, {0, link.y}, {860, 100},
                                          "UI/Menus/BtnWide", "", &label),
                   c, link.operation);
        // Stored before WriteLabels below, which would otherwise have no text object to write to
        // for this link.
        c->*link.label = label;
    }
    *close =
        menu::MakeSpriteButton(e, screen.panel, "Btn_CreditsClose", {540, 350}, kCloseSize, kClose);
    (*close)->cancel = true;
    c->noteTxt = Heading(e, screen.panel, "CreditsNote", {0, -310}, {1000, 60}, 34);
    // The note starts hidden, on its own object, so it can be shown without touching the links.
    c->noteTxt->gameObject->SetActive(false);
    c->WriteLabels("EN");
    return c;
}

// The one screen here that closes itself: its button is bound to ScreenInfo::Close, so no button
// is handed back. Its text stays empty until someone sets myTxt.
ScreenInfo* BuildInfo(platform::Engine& e, GameObject* canvas) {
    menu::Screen screen =
        menu::MakeScreen(e, canvas, "ScreenInfo", "Panel", {1000, 520}, "UI/Menus/PanelInfo");
    auto* info = screen.root->AddComponent<ScreenInfo>();
    info->myTxt = Heading(e, screen.panel, "InfoText", {0, 20}, {900, 360}, 44);
    Button* close =
        menu::MakeSpriteButton(e, screen.panel, "Btn_InfoClose", {490, 250}, kCloseSize, kClose);
    close->cancel = true;
    menu::Bind(close, info, &ScreenInfo::Close);
    return info;
}

}  // namespace

// Reset comes before settings, because settings keeps a pointer to it. The access and controls
// screens follow, because they take the finished settings screen.
MenuScreens BuildMenuScreens(platform::Engine& e, GameObject* canvas) {
    MenuScreens m{};
    UpgradeScreenParts upgrade = BuildUpgradeScreen(e, canvas);
    m.upgrade = upgrade.screen;
    m.upgradeClose = upgrade.close;
    // The builder writes the No button straight into m, which is why m exists, zeroed, before the
    // screens are built.
    m.reset = BuildReset(e, canvas, &m.resetNo);
    m.settings = BuildSettings(e, canvas, m.reset, &m.settingsClose);
    BuildAccessScreen(e, canvas, m.settings);
    BuildControlsScreen(e, canvas, m.settings);
    m.credits = BuildCredits(e, canvas, &m.creditsClose);
    m.info = BuildInfo(e, canvas);
    return m;
}

// Only makes the marker and returns it hidden; the caller must store it in the upgrade screen's
// `indic` field. As art it takes no presses, so the button beneath stays usable.
GameObject* BuildUpgradeMarker(platform::Engine& e, GameObject* button) {
    GameObject* marker =
        menu::MakeArt(e, button, "IndicUpgrade", {62, 62}, {64, 64}, "UI/Menus/IndicUpgrade")
            ->gameObject;
    marker->SetActive(false);
    return marker;
}

}  // namespace content
