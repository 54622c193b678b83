#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace platform {

// An animation event: at `time` seconds into its clip it calls the operation named `function` on
// the components of the player's object.
struct AnimationEvent {
    float time = 0;
    std::string function;
};

// What a track moves on its target: the transform's local values, or the sprite and the alpha of
// its sprite renderer (or, failing one, its UI image).
enum class TrackProperty { Position, Rotation, Scale, Sprite, Alpha };

// A key of a track. Position and scale use all of `value`; rotation (degrees) and alpha use x.
struct Keyframe {
    float time = 0;
    Vec3 value;
    Sprite* sprite = nullptr;
};

// Keyframes for one property of one part of the animated object, by its path below the player's
// object ("" is the object itself). Values are interpolated linearly, sprites step; before the
// first key and after the last the end keys hold.
struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time

    Keyframe Sample(float time) const;
};

// One state of a controller: a clip of `length` seconds, looping or held on its last frame.
struct AnimationState {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;  // kept sorted by time
    std::vector<AnimationTrack> tracks = {};
};

// A table of states; content builds one per kind of character and shares it between players.
struct AnimatorController {
    std::string name;
    std::vector<AnimationState> states;
    std::string defaultState;  // empty: the first state
    const AnimationState* Find(const std::string& state) const;
    const AnimationState* Default() const;
};

// Plays the states of a controller. Events fire in time order across a frame; an event handler
// that starts another state drops the rest of the old clip's events for that frame. Events in the
// half-open window [previous time, new time) fire, and those at the clip's end fire when it is
// reached; a looping clip wraps and goes on. Each advance then poses the parts from the current
// state's tracks at the current time.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;

    void Play(const std::string& state);  // from its start
    void Play();                          // play on from the current state
    void Rebind();                        // back to the default state at its start
    const std::string& CurrentState() const;
    bool IsInState(const std::string& state) const { return CurrentState() == state; }
    float StateTime() const { return Live().time; }
    float NormalizedTime() const;
    bool Finished() const { return Live().finished; }
    float Speed() const { return Live().speed; }
    void SetSpeed(float speed) { Live().speed = speed; }

    void OnEnable() override;
    void OnDisable() override;

    // Where a player is in its clip. While the player is enabled this lies in the engine's list
    // of players, which advances most of them with no call; while disabled, in the player.
    struct Playback {
        Animator* owner = nullptr;
        const AnimationState* state = nullptr;
        float time = 0;
        float speed = 1;
        // The clip's time before which an advance only moves the time: the next event or the
        // clip's end. Below zero when every advance needs the player (tracks to pose, no state).
        float quietUntil = -1;
        bool finished = false;
        unsigned playCount = 0;
    };

private:
    friend class AnimationPlayers;
    static constexpr uint32_t kUnlisted = static_cast<uint32_t>(-1);
    Playback& Live();
    const Playback& Live() const;
    // Called by the engine's list for the players it cannot advance itself.
    void Advance(float deltaTime);
    void Step(float step);
    void ApplyTracks();
    void ResolveTrackTargets();
    bool FireWindow(float from, float to, bool includeEnd);
    void Restart(const AnimationState* state);
    const AnimationState* Current() const;
    static float QuietUntil(const Playback& playback);
    Playback parked_;
    uint32_t listed_ = kUnlisted;  // its place in the engine's list while enabled
    // The parts the current state's tracks move, found once when the state is first applied.
    const AnimationState* resolvedFor_ = nullptr;
    std::vector<Ref<GameObject>> trackTargets_;
};

}  // namespace platform
