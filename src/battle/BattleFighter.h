#pragma once
#include "platform/Component.h"

// What the level asks of a fighter, the hero or the cat, so that the battle need not include the
// fighters: to get ready when the level starts, and whether it has fallen.
class BattleFighter : public platform::Component {
public:
    virtual void Init() = 0;
    virtual bool IsDown() const = 0;
};
