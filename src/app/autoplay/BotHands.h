#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"

// The bot's finger and keyboard. Everything goes in through the engine's Input at the screen
// point where the object shows, so the pointer router sends it wherever a player's touch there
// would land: a panel in front takes it, a hidden button never gets it.
class BotHands {
public:
    explicit BotHands(platform::Engine& engine) : engine_(engine) {}

    // Where the object shows on the screen: a widget's centre, a touch area's centre through the
    // main camera, else its position through the camera. Nothing for an inactive object.
    static std::optional<platform::Vec2> ScreenPoint(const platform::Engine& engine,
                                                     const platform::GameObject& object);

    // Down on this frame, up on the next. False if the object shows nowhere.
    bool Tap(const platform::GameObject& object);
    // Down on `from`, moved over `steps` frames to `to`, up there.
    bool Drag(const platform::GameObject& from, const platform::GameObject& to, int steps = 8);
    void Key(const std::string& key);
    // A gesture is still under way; the next one waits.
    bool Busy() const { return !frames_.empty(); }
    // Before each frame: this frame's part of the gesture.
    void Feed();

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        platform::Vec2 at;
    };
    platform::Engine& engine_;
    std::deque<Event> frames_;  // one event a frame
};
