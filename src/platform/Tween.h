#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {

class GameObject;
class Transform;
class TweenSystem;

// The value one animation moves: how it is read and written, and its two ends.
template <class T>
struct TweenTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T from{};
    T to{};
};

// Names one value animation. Once the animation has ended, however it ended, the handle reads
// inactive and its operations do nothing, so it is safe to keep for the life of its engine.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle SetEase(Ease ease);
    // Game seconds to wait before starting; takes effect only before the animation's first frame.
    TweenHandle SetDelay(float seconds);
    // Runs once when the animation reaches its end, or is killed with completion. Animations it
    // starts are credited with the part of the frame left after the end, so chains keep time.
    TweenHandle OnComplete(std::function<void()> callback);
    // With complete, jumps to the end value and runs the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class TweenSystem;
    TweenHandle(TweenSystem* system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenSystem* system_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// What a transform animation moves.
enum class TransformField : uint8_t { None, Position, LocalPosition, Rotation, LocalScale };

// The engine's value animations. Each moves a float, Vec3 or Color from the value it reads when it
// starts (after its delay) to an end value, on game time. The target is held weakly: once it is
// destroyed, or its game object is marked for destruction, its animations end without a callback
// and their getter and setter are never called again.
class TweenSystem {
public:
    // T is float, Vec3 or Color.
    template <class T>
    TweenHandle Add(Object* target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float duration);
    // A transform value, read and written straight, with no callable per frame; rotation
    // (world degrees) uses x.
    TweenHandle AddTransform(GameObject* object, TransformField field, Vec3 to, float duration);
    // Ends every animation on exactly this target (not those on its components or children).
    void Kill(Object* target, bool complete = false);

    // Step 8 of the frame, with the frame's scaled time.
    void Advance(float deltaTime);
    // End of the frame: drops the animations of destroyed targets and reuses ended slots.
    void Sweep();
    // The engine marked or destroyed objects: every target is looked at until the next sweep.
    void NoteDestruction() { checkTargets_ = true; }

private:
    friend class TweenHandle;
    enum class State : uint8_t { Free, Waiting, Running, Ended };
    // What the frame pass reads, one cache line per slot in one array.
    struct Hot {
        double clock = 0;     // game seconds since creation, delay included
        uint64_t serial = 0;  // creation order, to leave alone animations made mid-pass
        // A transform animation's target, read straight while no target can have gone (see
        // checkTargets_); null for the others.
        Transform* transform = nullptr;
        Vec3 from;  // a transform animation's ends; rotation uses x
        Vec3 to;
        float delay = 0;
        float duration = 0;
        float perSecond = 0;  // 1 / duration: the frame multiplies
        Ease ease = Ease::OutQuad;
        State state = State::Free;
        TransformField field = TransformField::None;
    };
    // What only the target checks, the callables and the completion read, apart: a deque keeps
    // them in place while the ones running add more.
    struct Cold {
        uint32_t generation = 1;
        Ref<Object> target;
        Ref<GameObject> object;  // the target's game object; pending destruction ends it too
        std::variant<std::monostate, TweenTrack<float>, TweenTrack<Vec3>, TweenTrack<Color>> track;
        std::function<void()> onComplete;
    };
    static bool Live(const Hot& t) {
        return t.state == State::Waiting || t.state == State::Running;
    }
    TweenHandle Begin(Object* target, GameObject* object, float duration);
    Hot* Find(uint32_t index, uint32_t generation);
    uint32_t TakeSlot();
    bool TargetAlive(uint32_t index) const;
    bool StepRunningTransform(Hot& t);
    void Step(uint32_t index);
    void Start(uint32_t index);
    void Set(uint32_t index, float k, bool end);
    void End(uint32_t index);
    void Stop(uint32_t index, bool complete);
    void Complete(uint32_t index, float unusedTime);

    // Indexed, never held across a callable, so it may grow while one runs.
    std::vector<Hot> hot_;
    std::deque<Cold> cold_;
    std::vector<uint32_t> free_;
    uint64_t nextSerial_ = 0;
    bool sweepNeeded_ = false;
    // Clear while every live animation's target is known to be alive and not marked for
    // destruction, so that the frame pass need not look.
    bool checkTargets_ = false;
    float carry_ = 0;  // unused frame time handed to animations made by a completion callback
};

// Static access to the current engine's animations, as game code starts them.
class Tweens {
public:
    static TweenHandle Move(GameObject* object, Vec3 to, float duration);
    static TweenHandle LocalMove(GameObject* object, Vec3 to, float duration);
    static TweenHandle Rotate(GameObject* object, float toDegrees, float duration);  // world z
    static TweenHandle Scale(GameObject* object, Vec3 to, float duration);           // local
    static TweenHandle Float(Object* target, std::function<float()> get,
                             std::function<void(float)> set, float to, float duration);
    static TweenHandle Vector(Object* target, std::function<Vec3()> get,
                              std::function<void(Vec3)> set, Vec3 to, float duration);
    static TweenHandle ColorTo(Object* target, std::function<Color()> get,
                               std::function<void(Color)> set, Color to, float duration);
    // Moves only the alpha, so a colour change made meanwhile is kept.
    static TweenHandle Fade(Object* target, std::function<Color()> get,
                            std::function<void(Color)> set, float toAlpha, float duration);
    static void Kill(Object* target, bool complete = false);
};

}  // namespace platform
