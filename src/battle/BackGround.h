#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

// Picks the location's backdrop and sky colour.
class BackGround : public platform::Component {
public:
    platform::SpriteRenderer* back = nullptr;
    std::vector<std::string> materialArr;  // backdrop sprite path per location
    std::vector<platform::Color> cororArr;  // sky colour per location

    void Init(int n);
};
