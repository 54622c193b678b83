#pragma once
#include "platform/Component.h"

// Fits the battle view to the screen's aspect ratio when the scene starts.
class Zoom : public platform::Component {
public:
    void Start() override;
    static float SizeForAspect(float aspect);
};
