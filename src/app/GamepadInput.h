#pragma once
#include <map>

#include "platform/ButtonNavigator.h"
#include "platform/Engine.h"

union SDL_Event;
struct _SDL_GameController;

// The window's pads through SDL's game-controller API: the face buttons and shoulders are the six
// attack keys, start goes back as Escape does (closing a screen, continuing a pause) and is the
// pause key where there is nothing to go back from, back is the speed key; the d-pad or the left
// stick moves a ring across whatever screen is up, and A presses the ringed thing (A is the first
// attack key again once the ring has nothing left to stand on). Pads come and go while the game
// runs.
class GamepadInput {
public:
    static constexpr float kStickPush = 0.5f;     // of full deflection: a move
    static constexpr float kStickRelease = 0.3f;  // back under this: ready for the next

    explicit GamepadInput(platform::Engine& engine) : engine_(engine), navigator_(engine) {}
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Opens the pads already plugged in (SDL's game-controller system must be up), and closes
    // them all before SDL goes down.
    void OpenAll();
    void CloseAll();
    // Takes the controller events; false for any other event.
    bool OnEvent(const SDL_Event& event);
    platform::ButtonNavigator& Navigator() { return navigator_; }

private:
    void OnButton(int button);
    void OnAxis(int axis, int value);
    void Open(int deviceIndex);
    platform::Engine& engine_;
    platform::ButtonNavigator navigator_;
    std::map<int, _SDL_GameController*> pads_;  // by instance id
    bool stickX_ = false, stickY_ = false;      // the stick is out along that axis
};
