#include "content/MapScene.h"

#include <cmath>

#include "content/UiBuild.h"
#include "home/SceneMap.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace content {
namespace {

constexpr Color kInk{0.22f, 0.13f, 0.06f, 1};

// The road winds across the map in three rows, left to right, then back, then on again.
Vec2 StagePosition(int i) {
    constexpr int kPerRow = 7;
    int row = i / kPerRow;
    int column = i % kPerRow;
    if (row % 2 == 1) column = kPerRow - 1 - column;
    float x = -720 + column * 240.0f;
    float y = 250 - row * 260.0f + 30 * std::sin(i * 1.3f);
    return {x, y};
}

}  // namespace

void BuildMapScene(platform::Engine& e) {
    GameObject* canvas = ui::MakeCanvas(e, "MapCanvas", 0);
    auto* map = canvas->AddComponent<SceneMap>();
    platform::Image* back =
        ui::MakeImage(e, canvas, "Back", {0, 0}, {1920, 1080}, Color::White(), "Map/Back");
    map->back = back->gameObject;
    for (int i = 0; i < kMapPositions; ++i)
        ui::MakeImage(e, back->gameObject, "Pos_" + std::to_string(i), StagePosition(i), {56, 56},
                      Color::White(), i == kMapPositions - 1 ? "Map/Goal" : "Map/Pos");
    // The pin's tip, not its middle, marks the place.
    GameObject* icon = e.CreateObject("Icon", canvas);
    ui::MakeImage(e, icon, "Pin", {0, 55}, {90, 120}, Color::White(), "Map/Icon");
    map->icon = icon;
    ui::MakeImage(e, canvas, "StagePanel", {0, -440}, {560, 130}, Color::White(), "Map/StagePanel");
    map->stageTxt = ui::MakeText(e, canvas, "StageText", {0, -440}, {500, 110}, "", 72, kInk);
}

}  // namespace content
