/*
 * Assembles the battle HUD as one tree of objects under a single canvas and returns the pointers
 * the scene has to wire. BuildBattleHud runs the small builders in turn; each adds one part, and
 * the component it makes is linked into the UIManager or, for the attack buttons and the pause
 * dialog, into the returned struct. Parts that appear only at certain moments, such as the boss
 * bar, the banner and the dialog, are built in full and then switched off.
 */
#include "content/BattleHud.h"

#include <array>
#include <string>

#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "content/AccessParts.h"
#include "content/UiBuild.h"
#include "core/GameManager.h"
#include "hud/AttackBar.h"
#include "hud/BtnAttack.h"
#include "hud/HPController.h"
#include "hud/PauseScreen.h"
#include "hud/Progress.h"
#include "hud/SpeedBtn.h"
#include "hud/StageClear.h"
#include "hud/UIManager.h"
#include "platform/KeyHint.h"

using platform::Color;
using platform::Engine;
using platform::FillMethod;
using platform::GameObject;
using platform::Image;
using platform::Vec2;

namespace content {
namespace {

constexpr int kCanvasOrder = 10;  // over the world, under the fade canvas
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDim{0.25f, 0.25f, 0.3f, 0.8f};
constexpr Color kVeil{0, 0, 0, 0.6f};
constexpr Color kInk{0.12f, 0.1f, 0.16f, 1};

// Describes one attack button: the attack it orders, its object name, its picture and, as a
// pointer to member, the BattleHud field that receives it.
struct AttackSlot {
    SuperAttackName name;
    const char* object;
    const char* icon;
    BtnAttack* BattleHud::*link;
};

// Child order is the digit order: "1" kicks, "6" sprays flame.
constexpr std::array<AttackSlot, 6> kAttacks = {{
    {SuperAttackName::Leg, "Btn_Leg", "UI/Hud/Attack_Leg", &BattleHud::btnLeg},
    {SuperAttackName::Pistol, "Btn_Pistol", "UI/Hud/Attack_Pistol", &BattleHud::btnPistol},
    {SuperAttackName::Paws, "Btn_Paws", "UI/Hud/Attack_Paws", &BattleHud::btnPaws},
    {SuperAttackName::Machinegun, "Btn_Machinegun", "UI/Hud/Attack_Machinegun",
     &BattleHud::btnMachinegun},
    {SuperAttackName::Grenade, "Btn_Grenade", "UI/Hud/Attack_Grenade", &BattleHud::btnGrenade},
    {SuperAttackName::Flame, "Btn_Flame", "UI/Hud/Attack_Flame", &BattleHud::btnFlame},
}};

// Makes a picture that is only looked at. It takes no presses, so an icon or badge lying on a
// button does not catch the press meant for that button.
Image* Art(Engine& e, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
           const std::string& sprite, Color tint = kWhite) {
    Image* image = ui::MakeImage(e, parent, name, position, size, tint, sprite);
    image->raycastTarget = false;
    return image;
}

platform::Button* ArtButton(Engine& e, GameObject* parent, const std::string& name, Vec2 position,
                            Vec2 size, const std::string& sprite) {
    return ui::MakeButton(e, parent, name, position, size, kWhite, "", sprite);
}

// The pad's face buttons and shoulders, as the window maps them onto the six attack keys.
const char* const kPadButtons[] = {"A", "B", "X", "Y", "LB", "RB"};

// A keyboard hint in a button's corner, naming the pad's button instead once a pad was used
// last; phones hide it.
GameObject* KeyBadge(Engine& e, GameObject* parent, Vec2 position, Vec2 size,
                     const std::string& action, const std::string& label,
                     const std::string& padLabel, const std::string& sprite) {
    Image* badge = Art(e, parent, "Key", position, size, sprite);
    auto* hint = badge->gameObject->AddComponent<platform::KeyHint>();
    // The font follows the badge's height: 48 gives 28.8 and 36 gives 21.6.
    hint->text =
        ui::MakeText(e, badge->gameObject, "Text", {0, 0}, size, label, size.y * 0.6f, kInk);
    hint->keyLabel = label;
    hint->padLabel = padLabel;
    hint->action = action;
    return badge->gameObject;
}

// Makes the part of a gauge that grows and shrinks. The method picks how: sideways for the bars,
// upright for the attack icons, round for the coffee ring.
Image* Fill(Engine& e, GameObject* parent, Vec2 size, const std::string& sprite,
            FillMethod method = FillMethod::Horizontal) {
    Image* fill = Art(e, parent, "Fill", {0, 0}, size, sprite);
    fill->fillMethod = method;
    return fill;
}

HPController* BuildHealth(Engine& e, GameObject* canvas) {
    Image* frame = Art(e, canvas, "HpBar", {-640, 480}, {520, 64}, "UI/Hud/HpFrame");
    auto* hp = frame->gameObject->AddComponent<HPController>();
    hp->line = Fill(e, frame->gameObject, {428, 32}, "UI/Hud/HpFill");
    // Shifted off centre, the 428 wide fill spans -180 to 248 inside a frame of -260 to 260, which
    // leaves 80 free on the left and 12 on the right.
    hp->line->transform().localPosition = {34, 0, 0};
    return hp;
}

void BuildCoffee(Engine& e, GameObject* canvas, UIManager& hud) {
    Image* cup = Art(e, canvas, "Coffee", {-830, 380}, {100, 100}, "UI/Hud/Coffee");
    // The ring is a child of the cup, so switching this object off hides both.
    hud.coffeObject = cup->gameObject;
    hud.coffeLine =
        Fill(e, cup->gameObject, {100, 100}, "UI/Hud/CoffeeRing", FillMethod::Radial360);
}

Progress* BuildProgress(Engine& e, GameObject* canvas) {
    Image* track = Art(e, canvas, "Progress", {0, 490}, {640, 24}, "UI/Hud/ProgressTrack");
    GameObject* root = track->gameObject;
    auto* progress = root->AddComponent<Progress>();
    // Two bare objects mark the ends of the way, 300 either side of the middle and so 20 inside
    // the 640 wide track. The icon starts on the first and the goal stands on the second; moving
    // one end means moving its picture too.
    progress->point1 = e.CreateObject("Point1", root);
    progress->point1->transform.localPosition = {-300, 0, 0};
    progress->point2 = e.CreateObject("Point2", root);
    progress->point2->transform.localPosition = {300, 0, 0};
    Art(e, root, "Goal", {300, 0}, {56, 56}, "UI/Hud/ProgressGoal");
    progress->icon = Art(e, root, "Icon", {-300, 0}, {64, 64}, "UI/Hud/ProgressIcon")->gameObject;
    progress->stageTxt = ui::MakeText(e, root, "Label", {0, -56}, {400, 56}, "", 44);
    return progress;
}

void BuildBossBar(Engine& e, GameObject* canvas, UIManager& hud) {
    Image* frame = Art(e, canvas, "BossHp", {0, 480}, {780, 64}, "UI/Hud/BossFrame");
    hud.bossHpObj = frame->gameObject;
    hud.line = Fill(e, frame->gameObject, {740, 32}, "UI/Hud/BossFill");
    // Hidden at first, because it takes the progress bar's place: both are centred, at heights 480
    // and 490.
    hud.bossHpObj->SetActive(false);
}

SpeedBtn* BuildSpeed(Engine& e, GameObject* canvas) {
    platform::Button* button =
        ArtButton(e, canvas, "Btn_Speed", {730, 465}, {130, 130}, "UI/Hud/BtnSpeedFast");
    auto* speed = button->gameObject->AddComponent<SpeedBtn>();
    // Lies over the button's own fast picture at the same size, so it covers that picture while
    // shown and uncovers it when switched off.
    speed->Icon =
        Art(e, button->gameObject, "Icon", {0, 0}, {130, 130}, "UI/Hud/BtnSpeed")->gameObject;
    speed->key = KeyBadge(e, button->gameObject, {0, -80}, {110, 36}, "space", "SPACE", "BACK",
                          "UI/Hud/KeyBadgeWide");
    return speed;
}

void BuildPauseButton(Engine& e, GameObject* canvas) {
    platform::Button* button =
        ArtButton(e, canvas, "Btn_Pause", {870, 465}, {120, 120}, "UI/Hud/BtnPause");
    // The level is looked up at each press, not when the HUD is built; with no level the press
    // does nothing.
    button->onClick.AddListener([] {
        if (LevelManager* level = Battle::Level()) level->Pause();
    });
    KeyBadge(e, button->gameObject, {0, -76}, {96, 36}, "escape", "ESC", "START",
             "UI/Hud/KeyBadgeWide");
}

BtnAttack* BuildAttackButton(Engine& e, GameObject* bar, const AttackSlot& slot, int index) {
    constexpr Vec2 kSize{170, 170};
    constexpr Vec2 kIcon{132, 132};
    // Centres six buttons 200 apart: index 0 lands at -500 and index 5 at 500, with 30 between the
    // frames. The 2.5 is half the last index and has to change with the number of buttons.
    Vec2 position{(index - 2.5f) * 200, 0};
    platform::Button* button = ArtButton(e, bar, slot.object, position, kSize, "UI/Hud/BtnFrame");
    GameObject* go = button->gameObject;
    // The dim copy lies underneath and shows wherever the bright copy above it is not filled.
    Art(e, go, "IconOff", {0, 0}, kIcon, slot.icon, kDim);
    auto* attack = go->AddComponent<BtnAttack>();
    attack->attackName = slot.name;
    attack->iconOn = Fill(e, go, kIcon, slot.icon, FillMethod::Vertical);
    // Fill names its object "Fill"; the new name pairs it with "IconOff".
    attack->iconOn->gameObject->name = "IconOn";
    const std::string digit = std::to_string(index + 1);
    // The index picks both the digit and the pad's button, so kPadButtons needs an entry for each
    // slot of kAttacks, in the same order.
    attack->key =
        KeyBadge(e, go, {62, 62}, {48, 48}, digit, digit, kPadButtons[index], "UI/Hud/KeyBadge");
    return attack;
}

AttackBar* BuildAttackBar(Engine& e, GameObject* canvas, BattleHud& out) {
    GameObject* bar = e.CreateObject("AttackBar", canvas);
    bar->transform.localPosition = {0, -430, 0};
    // The pointer to member drops each button into its own field: the first slot fills btnLeg, the
    // last btnFlame.
    for (size_t i = 0; i < kAttacks.size(); ++i)
        out.*kAttacks[i].link = BuildAttackButton(e, bar, kAttacks[i], static_cast<int>(i));
    return bar->AddComponent<AttackBar>();
}

StageClear* BuildBanner(Engine& e, GameObject* canvas) {
    GameObject* root = e.CreateObject("StageClear", canvas);
    root->transform.localPosition = {0, 120, 0};
    auto* banner = root->AddComponent<StageClear>();
    banner->line = Art(e, root, "Line", {0, 0}, {1920, 260}, "UI/Hud/BannerStripe")->gameObject;
    banner->txt = ui::MakeText(e, root, "Text", {0, 0}, {1600, 200}, "", 150);
    // The stripe and the text hang under this root, so one switch shows or hides the whole banner.
    root->SetActive(false);
    return banner;
}

PauseScreen* BuildPauseScreen(Engine& e, GameObject* canvas) {
    // The veil takes every press, so nothing under the dialog reacts while paused.
    Image* veil = ui::MakeImage(e, canvas, "PauseScreen", {0, 0}, {1920, 1080}, kVeil);
    GameObject* root = veil->gameObject;
    // Sits on the veil itself, which is the dialog's root, so the veil, the panel and both buttons
    // come and go together.
    auto* pause = root->AddComponent<PauseScreen>();
    Art(e, root, "Panel", {0, 0}, {760, 520}, "UI/Hud/PausePanel");
    Art(e, root, "Icon", {0, 140}, {120, 120}, "UI/Hud/PauseIcon");
    platform::Button* resume =
        ArtButton(e, root, "Btn_Continue", {-160, -90}, {220, 220}, "UI/Hud/BtnContinue");
    resume->cancel = true;
    resume->onClick.AddListener([pause] { pause->Continue(); });
    ArtButton(e, root, "Btn_Exit", {160, -90}, {220, 220}, "UI/Hud/BtnExit")
        ->onClick.AddListener([pause] { pause->Exit(); });
    root->SetActive(false);
    return pause;
}

}  // namespace

BattleHud BuildBattleHud(Engine& e) {
    BattleHud out;
    // Paired with EndBuild below; a return between the two would leave the build open.
    e.BeginBuild();
    GameObject* canvas = ui::MakeCanvas(e, "HudCanvas", kCanvasOrder);
    auto* hud = canvas->AddComponent<UIManager>();
    hud->hpController = BuildHealth(e, canvas);
    BuildCoffee(e, canvas, *hud);
    hud->progress = BuildProgress(e, canvas);
    // The same object that carries the Progress component. The stage label is its child, so hiding
    // it takes the label away as well.
    hud->progressObj = hud->progress->gameObject;
    BuildBossBar(e, canvas, *hud);
    BuildAssistMark(e, canvas);
    hud->speedBtn = BuildSpeed(e, canvas);
    BuildPauseButton(e, canvas);
    hud->attackBar = BuildAttackBar(e, canvas, out);
    hud->stageClear = BuildBanner(e, canvas);
    // Built after the other parts, as its veil has to lie over them.
    out.pauseScreen = BuildPauseScreen(e, canvas);
    out.uiManager = hud;
    e.EndBuild();
    return out;
}

}  // namespace content
