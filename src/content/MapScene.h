#pragma once
#include "platform/Engine.h"

// The "Map" scene: the map canvas "MapCanvas" with the stage positions under "Back", the marker
// "Icon" and the label "StageText".
namespace content {

constexpr int kMapPositions = 21;  // stages 1-20 and the place past the last one

void BuildMapScene(platform::Engine& e);

}  // namespace content
