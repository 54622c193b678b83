/*
 * Turns SDL controller events into moves of the navigator's ring or into key presses on the
 * engine's input. Pads are opened at start and as they are plugged in, and are kept by instance id
 * until they are removed or CloseAll runs. A button is tried as a direction first, then as confirm
 * or back, and last as a game key; the left stick feeds the same moves as the d-pad.
 */
#include "app/GamepadInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/Input.h"

namespace {

// The game's key for each pad button that stands for one.
const char* KeyOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "1";
        case SDL_CONTROLLER_BUTTON_B:
            return "2";
        case SDL_CONTROLLER_BUTTON_X:
            return "3";
        case SDL_CONTROLLER_BUTTON_Y:
            return "4";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "5";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "6";
        case SDL_CONTROLLER_BUTTON_START:
            return "escape";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "space";
        default:
            // No key: OnButton then ignores the press.
            return nullptr;
    }
}

platform::Vec2 DirectionOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return {0, 1};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return {0, -1};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return {-1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return {1, 0};
        default:
            // Zero marks a button that is not a direction; OnButton tests for it.
            return {0, 0};
    }
}

}  // namespace

GamepadInput::~GamepadInput() {
    CloseAll();
}

void GamepadInput::CloseAll() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    // Emptying the map lets the destructor call this again after an earlier CloseAll without
    // closing a pad twice.
    pads_.clear();
}

void GamepadInput::OpenAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void GamepadInput::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A pad found by OpenAll may also be announced by an added event. SDL counts the opens of a
    // controller, so this close gives back the extra one and the pad in the map stays open.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
}

bool GamepadInput::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad `which` is a device index, but for a removed one it is the instance
            // id, which is why the removal can search the map directly.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            engine_.input->lastDevice = platform::InputDevice::Pad;
            OnButton(e.cbutton.button);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            OnAxis(e.caxis.axis, e.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            return true;
        default:
            return false;
    }
}

void GamepadInput::OnButton(int button) {
    platform::Vec2 direction = DirectionOf(button);
    if (direction.x != 0 || direction.y != 0) {
        navigator_.Move(direction);
        return;
    }
    // The navigator has first claim on A and start; when it returns false, the press goes on to
    // KeyOf as "1" or "escape".
    if (button == SDL_CONTROLLER_BUTTON_A && navigator_.Confirm()) return;
    if (button == SDL_CONTROLLER_BUTTON_START && navigator_.Back()) return;
    if (const char* key = KeyOf(button)) engine_.input->PressKey(key);
}

// A push of the left stick past half way is one step of the d-pad; it must come back towards the
// middle before it steps again.
void GamepadInput::OnAxis(int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // Full deflection is 32767, so 16384 is just past the push mark of 0.5 and makes a step, while
    // 16383 falls just short.
    float v = static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX;
    bool& out = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
    if (out) {
        // While the stick is out no step is made, even if it swings to the other side. The gap
        // between 0.5 and 0.3 keeps a stick trembling around one mark from stepping repeatedly.
        out = std::fabs(v) >= kStickRelease;
        return;
    }
    if (std::fabs(v) < kStickPush) return;
    out = true;
    // Set only after a real push, so a stick resting slightly off centre does not make the pad the
    // last device used.
    engine_.input->lastDevice = platform::InputDevice::Pad;
    // The stick's y grows downwards; the canvas's upwards.
    navigator_.Move(axis == SDL_CONTROLLER_AXIS_LEFTX ? platform::Vec2{v > 0 ? 1.f : -1.f, 0}
                                                      : platform::Vec2{0, v > 0 ? -1.f : 1.f});
}
