#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

// Picks the location's backdrop and sky colour. A location with a sky of its own has a backdrop
// that is clear above its skyline: the sky and the sun stand still behind it while it scrolls, so
// the sun is never cut at the backdrop's seam and keeps the place where the HUD leaves it clear.
class BackGround : public platform::Component {
public:
    platform::SpriteRenderer* back = nullptr;
    platform::SpriteRenderer* sky = nullptr;
    platform::SpriteRenderer* sun = nullptr;
    std::vector<std::string> materialArr;   // backdrop sprite path per location
    std::vector<platform::Color> cororArr;  // sky colour per location
    std::vector<std::string> skyArr;        // sky sprite path per location; empty for none
    std::vector<std::string> sunArr;        // sun sprite path per location; empty for none
    std::vector<platform::Vec3> sunPosArr;  // where the sun stands on the sky, per location

    void Init(int n);
};
