#include "app/autoplay/BotRules.h"

#include <array>
#include <utility>

#include "core/GameManager.h"
#include "cutscenes/AccumClose.h"
#include "cutscenes/AccumField.h"
#include "cutscenes/BtnAccum.h"
#include "enemies/EnemyBase.h"
#include "hud/BtnAttack.h"

namespace BotRules {
namespace {

constexpr const char* kContinue = "CutsceneCanvas/Continue";

// A message box covers whatever is under it; close it first, in any scene.
bool CloseMessage(BotTurn& t) {
    if (!t.Find("GameCanvas/FadeCanvas/Message")) return false;
    return t.Press("GameCanvas/FadeCanvas/Message/Close");
}

void Wait(BotTurn&) {}

void WatchThenContinue(BotTurn& t) { t.Press(kContinue); }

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

int AwakeEnemies() {
    int n = 0;
    if (GameManager::instance)
        for (const EnemyBase* e : GameManager::instance->enemyArr) n += e->isActive && e->curHp > 0;
    return n;
}

// Each attack button fires as soon as it is ready and something is awake to take it, except
// the grenade, which waits for two.
bool WantsToFire(int button, int awake) { return awake >= (button == 4 ? 2 : 1); }

void FireAttacks(BotTurn& t) {
    static const std::array<const char*, 6> kButtons = {
        "Btn_Leg", "Btn_Pistol", "Btn_Paws", "Btn_Machinegun", "Btn_Grenade", "Btn_Flame"};
    int awake = AwakeEnemies();
    if (awake == 0) return;
    for (int i = 0; i < 6; ++i) {
        auto* button = t.FindComponent<BtnAttack>(kButtons[i]);
        if (button && button->Describe() == "ready" && WantsToFire(i, awake))
            t.Hands().Key(std::to_string(i + 1));
    }
}

// The fight runs at the fast speed; the icon shows while it is at the normal one.
void KeepFastSpeed(BotTurn& t) {
    int& last = t.Note("speedAt");
    int now = static_cast<int>(t.GetEngine().time.frameCount);
    if (AwakeEnemies() == 0 || now < last + 60 || !t.Find("HudCanvas/Btn_Speed/Icon")) return;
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

}  // namespace

const std::map<std::string, Rule>& ByScene() {
    static const std::map<std::string, Rule> rules = {
        {"Loader", Wait},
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
