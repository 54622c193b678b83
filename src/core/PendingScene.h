#pragma once
#include "platform/Component.h"

// The controller of a scene whose own controller has not been built yet: it keeps the entry rule
// of every scene controller (no game state: back to the loader) and nothing else.
class PendingScene : public platform::Component {
public:
    void Awake() override;
};
