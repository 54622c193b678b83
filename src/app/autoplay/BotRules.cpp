#include "app/autoplay/BotRules.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/autoplay/BattleView.h"
#include "crafting/ScreenCraft.h"
#include "cutscenes/AccumClose.h"
#include "cutscenes/AccumField.h"
#include "cutscenes/BtnAccum.h"
#include "home/SceneHome.h"
#include "hud/BtnAttack.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace BotRules {
namespace {

constexpr const char* kContinue = "CutsceneCanvas/Continue";

// A message box covers whatever is under it; close it first, in any scene.
bool CloseMessage(BotTurn& t) {
    if (!t.Find("GameCanvas/FadeCanvas/Message")) return false;
    return t.Press("GameCanvas/FadeCanvas/Message/Close");
}

void Wait(BotTurn&) {}

void WatchThenContinue(BotTurn& t) {
    t.Press(kContinue);
}

// The box choice: the middle box holds the cat.
void ChooseBox(BotTurn& t) {
    t.Press("Choice_2");
    t.Press(kContinue);
}

// The weapon choice: the pistol, the right-hand one.
void ChooseWeapon(BotTurn& t) {
    t.Press("Choice_3");
    t.Press(kContinue);
}

// --- battle ---------------------------------------------------------------------------------

// Each attack button fires as soon as it is ready and an enemy with health left is in sight,
// except the grenade, which waits for two.
bool WantsToFire(int button, int inSight) {
    return inSight >= (button == 4 ? 2 : 1);
}

void FireAttacks(BotTurn& t) {
    static const std::array<const char*, 6> kButtons = {
        "Btn_Leg", "Btn_Pistol", "Btn_Paws", "Btn_Machinegun", "Btn_Grenade", "Btn_Flame"};
    std::array<bool, 6> ready{};
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        auto* button = t.FindComponent<BtnAttack>(kButtons[i]);
        ready[i] = button && button->Describe() == "ready";
        any = any || ready[i];
    }
    // The field is looked over only when a button could fire.
    int inSight = any ? BattleView::EnemiesInSight(t) : 0;
    for (int i = 0; i < 6; ++i)
        if (ready[i] && WantsToFire(i, inSight)) t.Hands().Key(std::to_string(i + 1));
}

// The whole level runs at the fast speed; the icon shows while it is at the normal one (and
// after the level is won, when the button no longer answers, hence once a second at most).
void KeepFastSpeed(BotTurn& t) {
    int& last = t.Note("speedAt");
    int now = static_cast<int>(t.GetEngine().time.frameCount);
    if (now < last + 60 || !t.Find("HudCanvas/Btn_Speed/Icon")) return;
    last = now;
    t.Hands().Key("space");
}

void Fight(BotTurn& t) {
    if (CloseMessage(t) || t.Press("Btn_Continue")) return;
    KeepFastSpeed(t);
    FireAttacks(t);
}

// --- the ending -----------------------------------------------------------------------------

// The rotations the wiring grid accepts, by tile index; the other tiles may turn any way.
const std::map<int, std::pair<int, int>>& WiredTiles() {
    static const std::map<int, std::pair<int, int>> tiles = {
        {3, {0, 0}},  {4, {3, 3}},  {8, {0, 6}},  {9, {0, 6}},  {10, {3, 3}},
        {13, {0, 6}}, {14, {9, 9}}, {15, {9, 9}}, {16, {3, 9}}, {17, {3, 3}},
        {18, {9, 9}}, {19, {3, 3}}, {22, {9, 9}}, {23, {3, 9}}, {24, {6, 6}}};
    return tiles;
}

// Turns the first wrongly turned tile one step; a grid dealt right still needs one tap, on a
// free tile.
void TurnTiles(BotTurn& t) {
    for (const auto& [index, accepted] : WiredTiles()) {
        auto* tile = t.FindComponent<BtnAccum>("Tile_" + std::to_string(index));
        if (!tile) return;
        if (tile->state != accepted.first && tile->state != accepted.second) {
            t.Tap("Tile_" + std::to_string(index));
            ++t.Note("turns");
            return;
        }
    }
    if (t.Note("turns") == 0 && t.Tap("Tile_0")) ++t.Note("turns");
}

void StartTheVehicle(BotTurn& t) {
    if (t.Press(kContinue) || !t.Find("Game")) return;
    auto* cover = t.FindComponent<AccumClose>("Cover");
    auto* grid = t.FindComponent<AccumField>("Grid");
    if (!cover || !grid) return;
    if (!cover->isOpen) {
        for (int i = 0; i < 4; ++i)
            if (t.Press("Screw_" + std::to_string(i))) return;
        return;
    }
    if (!grid->isSolved) TurnTiles(t);
}

// --- home -----------------------------------------------------------------------------------

bool Unlocked(BotTurn& t, const std::string& button) {
    auto* b = t.FindComponent<platform::Button>(button);
    return b && b->interactable;
}

// True the first time in this visit of the home: each feature is used once a visit.
bool FirstTime(BotTurn& t, const std::string& what) {
    return t.Note(what)++ == 0;
}

// A cup when it costs no money: the advert's, or the machine's once it is owned.
void Coffee(BotTurn& t) {
    if (t.Find("CoffeeScreen/Panel/BtnAd") && FirstTime(t, "coffeeAd")) {
        t.Press("CoffeeScreen/Panel/BtnAd");
        return;
    }
    t.Press("CoffeeScreen/Panel/BtnClose");
}

// The safe opens by the advert when one waits; then back, once the items have landed.
void Safe(BotTurn& t) {
    if (t.Find("SceneCase/Case") && t.Find("BtnCaseAd") && FirstTime(t, "caseAd")) {
        t.Press("BtnCaseAd");
        return;
    }
    t.Press("BtnCaseBack");
}

// "260 -> 338" or "5% -> 6%": the gain of the next level over the current one, as a fraction.
std::optional<double> Gain(const std::string& label) {
    size_t arrow = label.find("->");
    if (arrow == std::string::npos) return std::nullopt;
    double now = std::atof(label.c_str());
    double next = std::atof(label.c_str() + arrow + 2);
    return now > 0 ? (next - now) / now : next;
}

// The affordable row (its buy button lit) with the most gain per coin, or -1.
int BestUpgrade(BotTurn& t) {
    int best = -1;
    double bestValue = 0;
    for (int row = 0; row < 10; ++row) {
        std::string n = std::to_string(row);
        auto* buy = t.FindComponent<platform::Image>("Btn_Buy_" + n);
        auto* num = t.FindComponent<platform::Text>("Num_" + n);
        auto* price = t.FindComponent<platform::Text>("Price_" + n);
        if (!buy || !num || !price || !buy->sprite || buy->sprite->path != "UI/BtnPlus_2") continue;
        auto gain = Gain(num->text);
        double coins = std::atof(price->text.c_str());
        if (!gain || coins <= 0) continue;
        if (best < 0 || *gain / coins > bestValue) {
            best = row;
            bestValue = *gain / coins;
        }
    }
    return best;
}

void BuyUpgrades(BotTurn& t) {
    int row = BestUpgrade(t);
    if (row >= 0)
        t.Tap("Btn_Buy_" + std::to_string(row));
    else
        t.Press("Btn_UpgradeClose");
}

// What a crafting cell shows: -1 for a box, else the item level its picture ends with
// ("UI/Cells/Head0007"); nothing for an empty place.
std::optional<int> CellCode(BotTurn& t, const std::string& name) {
    platform::GameObject* cell = t.Find(name);
    if (!cell) return std::nullopt;
    const platform::Sprite* sprite = nullptr;
    if (auto* renderer = cell->GetComponent<platform::SpriteRenderer>()) sprite = renderer->sprite;
    if (auto* image = cell->GetComponent<platform::Image>()) sprite = image->sprite;
    if (!sprite) return std::nullopt;
    if (sprite->path == "UI/Cells/Box") return -1;
    size_t digits = sprite->path.find_last_not_of("0123456789") + 1;
    if (digits >= sprite->path.size()) return std::nullopt;
    return std::atoi(sprite->path.c_str() + digits);
}

// On the open page: open the first box, else drag an item onto the first equal one (items of
// the top level never merge), else go on to the next page, and close after the last.
void Craft(BotTurn& t) {
    auto* screen = t.FindComponent<ScreenCraft>("ScreenCraft");
    if (!screen) return;
    std::map<int, std::string> firstOfLevel;
    for (int place = 0; place < 20; ++place) {
        std::string name = "Cell_" + screen->type + "_" + std::to_string(place);
        auto code = CellCode(t, name);
        if (!code) continue;
        if (*code == -1) {
            t.Tap(name);
            return;
        }
        auto [first, isFirst] = firstOfLevel.emplace(*code, name);
        if (!isFirst && *code < 20) {
            t.Hands().Drag(*t.Find(name), *t.Find(first->second));
            return;
        }
    }
    static const std::map<std::string, std::string> kNext = {
        {"head", "BtnBody"}, {"body", "BtnWeapon"}, {"weapon", "BtnCraftClose"}};
    if (auto next = kNext.find(screen->type); next != kNext.end()) t.Press(next->second);
}

// A new best item's dialog covers whatever screen raised it: the grids or the safe's shower.
bool CloseItemDialog(BotTurn& t) {
    if (!t.Find("ItemDialod")) return false;
    t.Tap("CraftDialog/ItemDialod/Panel/Close");
    return true;
}

// Once a visit each, in this order: the cup, the safe, the grids, the upgrades; then the battle.
void AtHome(BotTurn& t) {
    if (CloseMessage(t) || t.Find("GameCanvas/FadeCanvas") || t.Find("AdsManager/AdCanvas/AdCard"))
        return;
    if (CloseItemDialog(t)) return;
    auto* home = t.FindComponent<SceneHome>("SceneManager");
    if (!home) return;
    const std::string& state = home->state;
    if (state == "coffee") return Coffee(t);
    if (state == "case") return Safe(t);
    if (state == "upgrade") return BuyUpgrades(t);
    if (state == "craft") return Craft(t);
    if (state != "normal") return;
    if (t.Find("BtnCoffee/IndicCoffee") && Unlocked(t, "BtnCoffee") && FirstTime(t, "coffee")) {
        t.Press("BtnCoffee");
    } else if (Unlocked(t, "BtnCase") && FirstTime(t, "case")) {
        t.Press("BtnCase");
    } else if (Unlocked(t, "BtnCraft") && FirstTime(t, "craft")) {
        t.Press("BtnCraft");
    } else if (Unlocked(t, "BtnUpgrade") && FirstTime(t, "upgrade")) {
        t.Press("BtnUpgrade");
    } else {
        t.Press("BtnBattle");
    }
}

}  // namespace

const std::map<std::string, Rule>& ByScene() {
    static const std::map<std::string, Rule> rules = {
        {"Loader", Wait},
        {"Home", AtHome},
        {"Map", Wait},
        {"Intro", WatchThenContinue},
        {"Cutscene_0", ChooseBox},
        {"Cutscene_1", ChooseWeapon},
        {"Cutscene_2", WatchThenContinue},
        {"Cutscene_3", WatchThenContinue},
        {"Cutscene_4", WatchThenContinue},
        {"Battle", Fight},
        {"Final", StartTheVehicle},
    };
    return rules;
}

}  // namespace BotRules
