/*
 * Declares a bar whose fill is a health fraction, 1 meaning full.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Image.h"

class GameManager;

// The hero's health bar.
class HPController : public platform::Component {
public:
    GameManager* GM = nullptr;
    platform::Image* line = nullptr;

    void Init();
    void UpdateHP(float n);
};
