#include "content/CutsceneBuild.h"
#include "content/CutsceneScenes.h"
#include "content/CutsceneTexts.h"
#include "cutscenes/AccumClose.h"
#include "cutscenes/AccumField.h"
#include "cutscenes/BtnAccum.h"
#include "cutscenes/CutScene_Final.h"
#include "cutscenes/Vint.h"
#include "platform/TouchArea.h"

using platform::GameObject;
using platform::Vec2;

namespace content {
namespace {

using namespace cutscene;

// The puzzle draws over the run-in shot, and the two shots after it over the puzzle, so what is
// left of the opened cover never shows once the vehicle starts.
constexpr int kPuzzleOrder = 20;
constexpr int kLaterShotsOrder = 40;
constexpr float kTile = 1.3f;
// Drawn a little larger than their place, so no seam shows the cover through the grid.
constexpr Vec2 kTileDrawn{kTile + 0.02f, kTile + 0.02f};
constexpr Vec2 kGridCentre{0, -0.1f};

// The piece drawn on each tile, in reading order. At state 0 a straight runs top to bottom, a
// corner joins the bottom and right edges and a terminal's wire leaves to the right; tile 10 is
// the plus terminal, tile 14 the minus. Tiles off the wire show spare pieces.
constexpr const char* kPieces[25] = {
    "Corner",        "Straight", "Corner",   "Corner",       "Corner", "Straight", "Corner",
    "Straight",      "Straight", "Straight", "TerminalPlus", "Corner", "Straight", "Straight",
    "TerminalMinus", "Corner",   "Straight", "Corner",       "Corner", "Corner",   "Corner",
    "Straight",      "Corner",   "Straight", "Corner",
};

AccumField* MakeGrid(platform::Engine& e, GameObject* game) {
    GameObject* grid = e.CreateObject("Grid", game);
    grid->transform.localPosition = {kGridCentre.x, kGridCentre.y, 0};
    auto* field = grid->AddComponent<AccumField>();
    for (int round = 0; round < 5; ++round) field->arr.insert(field->arr.end(), {0, 3, 6, 9});
    for (int i = 0; i < 25; ++i) {
        Vec2 at{(i % 5 - 2) * kTile, (2 - i / 5) * kTile};
        platform::SpriteRenderer* tile = MakeSprite(
            e, grid, "Tile_" + std::to_string(i), std::string("Cutscenes/Final/Tile_") + kPieces[i],
            at, kTileDrawn, kPuzzleOrder + 4);
        tile->gameObject->AddComponent<platform::TouchArea>()->size = {kTile, kTile};
        auto* btn = tile->gameObject->AddComponent<BtnAccum>();
        btn->id = i;
        field->Btnarr.push_back(btn);
        tile->gameObject->SetActive(false);
    }
    return field;
}

// Four screws hold the cover at its corners, under where the corner tiles come up.
AccumClose* MakeCover(platform::Engine& e, GameObject* game) {
    platform::SpriteRenderer* plate = MakeSprite(e, game, "Cover", "Cutscenes/Final/Cover",
                                                 kGridCentre, {6.8f, 6.8f}, kPuzzleOrder + 2);
    plate->gameObject->AddComponent<platform::Animator>()->controller = clips::Cover();
    auto* cover = plate->gameObject->AddComponent<AccumClose>();
    const Vec2 corners[] = {{-2.85f, 2.85f}, {2.85f, 2.85f}, {-2.85f, -2.85f}, {2.85f, -2.85f}};
    for (int i = 0; i < 4; ++i) {
        platform::SpriteRenderer* screw =
            MakeSprite(e, plate->gameObject, "Screw_" + std::to_string(i), "Cutscenes/Final/Screw",
                       corners[i], {0.8f, 0.8f}, kPuzzleOrder + 3);
        screw->gameObject->AddComponent<platform::TouchArea>()->size = {0.8f, 0.8f};
        screw->gameObject->AddComponent<platform::Animator>()->controller = clips::Screw();
        cover->arr.push_back(screw->gameObject->AddComponent<Vint>());
    }
    return cover;
}

void MakePuzzle(platform::Engine& e, CutScene_Final& cs) {
    cs.game = e.CreateObject("Game", cs.gameObject);
    MakeSprite(e, cs.game, "EngineBay", "Cutscenes/Final/EngineBay", {0, 0}, kBackdropSize,
               kPuzzleOrder);
    MakeSprite(e, cs.game, "Battery", "Cutscenes/Final/Battery", kGridCentre, {8.6f, 7.3f},
               kPuzzleOrder + 1);
    cs.accumClose = MakeCover(e, cs.game);
    cs.accumField = MakeGrid(e, cs.game);
    cs.accumClose->accumField = cs.accumField;
    cs.accumField->cutScene = &cs;
    cs.game->SetActive(false);
}

}  // namespace

void BuildFinalScene(platform::Engine& e) {
    MakeCamera(e);
    auto* cs = MakeController<CutScene_Final>(e, clips::Final());
    cs->startCaption = texts::kStartTheVehicle;
    cs->congratsCaption = texts::kCongratulations;
    cs->thanksCaption = texts::kThanks;
    GameObject* arrival = MakeShot(e, *cs, "Cutscenes/Common/Street");
    MakeSprite(e, arrival, "Car", "Cutscenes/Final/Car", {3.5f, -1.55f}, {7.0f, 3.5f}, 2);
    MakeHero(e, arrival, *cs, {-4.5f, -1.6f});
    MakeShot(e, *cs, "Cutscenes/Final/StartCar", kLaterShotsOrder);
    GameObject* road = MakeShot(e, *cs, "Cutscenes/Final/Road", kLaterShotsOrder);
    cs->rend =
        road->transform.Find("Backdrop")->gameObject->GetComponent<platform::SpriteRenderer>();
    MakeSprite(e, road, "Car", "Cutscenes/Final/CarDriving", {0, -1.55f}, {7.0f, 3.5f},
               kLaterShotsOrder + 2);
    MakePuzzle(e, *cs);
    MakeCaptions(e, *cs, false);
}

}  // namespace content
