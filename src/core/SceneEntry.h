#pragma once

namespace platform {
class Component;
}

// The rule every scene controller but the loader's applies when it is created: without the game
// state the game has not started, so load "Loader" at once and skip the rest of the set-up.
// Returns whether the game state exists.
bool RequireGameState(platform::Component& controller);
