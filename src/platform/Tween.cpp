#include "platform/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/Prefetch.h"

namespace platform {
namespace {
// A frame that lands on an end within float rounding counts as reaching it.
constexpr double kSlack = 1e-6;

// A component resolves to its owner, so that marking the owner for destruction also ends the
// component's animations. Null, or an object of another kind, gives null.
GameObject* ObjectOf(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) return object;
    if (auto* component = dynamic_cast<Component*>(target)) return component->gameObject;
    return nullptr;
}

TweenSystem& Current() {
    return *Engine::Current().tweens;
}

Vec3 Read(const Transform& t, TransformField field) {
    switch (field) {
        case TransformField::Position:
            return t.Position();
        case TransformField::LocalPosition:
            return t.localPosition;
        case TransformField::Rotation:
            return {t.Rotation(), 0, 0};
        case TransformField::LocalScale:
            return t.localScale;
        case TransformField::None:
            break;
    }
    return {};
}

void Write(Transform& t, TransformField field, Vec3 value) {
    switch (field) {
        case TransformField::Position:
            t.SetPosition(value);
            break;
        case TransformField::LocalPosition:
            t.localPosition = value;
            break;
        case TransformField::Rotation:
            t.SetRotation(value.x);
            break;
        case TransformField::LocalScale:
            t.localScale = value;
            break;
        case TransformField::None:
            break;
    }
}
}  // namespace

// ---- handles ---------------------------------------------------------------------------------

TweenHandle TweenHandle::SetEase(Ease ease) {
    if (auto* t = system_ ? system_->Find(index_, generation_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) {
    auto* t = system_ ? system_->Find(index_, generation_) : nullptr;
    // Progress is the clock minus the delay, so changing the delay of a running animation would
    // make its value jump.
    if (t && t->state == TweenSystem::State::Waiting) t->delay = std::max(seconds, 0.0f);
    return *this;
}

// There is one callback per animation; a second call replaces the first.
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) {
    if (system_ && system_->Find(index_, generation_))
        system_->cold_[index_].onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (system_ && system_->Find(index_, generation_)) system_->Stop(index_, complete);
}

bool TweenHandle::IsActive() const {
    return system_ && system_->Find(index_, generation_);
}

// ---- the system ------------------------------------------------------------------------------

template <class T>
TweenHandle TweenSystem::Add(Object* target, std::type_identity_t<std::function<T()>> get,
                             std::type_identity_t<std::function<void(T)>> set, T to,
                             float duration) {
    TweenHandle handle = Begin(target, ObjectOf(target), duration);
    // The T{} start value is a placeholder until Start calls the getter.
    cold_[handle.index_].track = TweenTrack<T>{std::move(get), std::move(set), T{}, to};
    return handle;
}

// The template's body is in this source file, so the types used elsewhere have to be instantiated
// here.
template TweenHandle TweenSystem::Add<float>(Object*, std::function<float()>,
                                             std::function<void(float)>, float, float);
template TweenHandle TweenSystem::Add<Vec3>(Object*, std::function<Vec3()>,
                                            std::function<void(Vec3)>, Vec3, float);
template TweenHandle TweenSystem::Add<Color>(Object*, std::function<Color()>,
                                             std::function<void(Color)>, Color, float);

TweenHandle TweenSystem::AddTransform(GameObject* object, TransformField field, Vec3 to,
                                      float duration) {
    if (!object) return {};
    TweenHandle handle = Begin(object, object, duration);
    Hot& t = hot_[handle.index_];
    t.field = field;
    t.transform = &object->transform;
    t.to = to;
    return handle;
}

// Resets the Hot fields that a reused slot could carry over, except the ends, which are written
// before they are read. The generation is kept, as it tells this use of the slot from earlier
// ones.
TweenHandle TweenSystem::Begin(Object* target, GameObject* object, float duration) {
    uint32_t index = TakeSlot();
    cold_[index].target = target;
    cold_[index].object = object;
    // An animation on nothing, or on what is already going, ends at its first step.
    if (!target || (object && object->IsDestroyed())) checkTargets_ = true;
    Hot& t = hot_[index];
    t.transform = nullptr;
    // Outside completion callbacks carry_ is 0. If an animation ends 0.005 seconds before the
    // frame does, one started by its callback begins with 0.005 on its clock.
    t.clock = carry_;
    t.delay = 0;
    t.duration = std::max(duration, 0.0f);
    // With zero duration the rate is never used, since the first step past the delay completes the
    // animation.
    t.perSecond = t.duration > 0 ? static_cast<float>(1.0 / t.duration) : 0;
    t.serial = nextSerial_++;
    t.ease = Ease::OutQuad;
    t.state = State::Waiting;
    t.field = TransformField::None;
    return {this, index, cold_[index].generation};
}

// Both containers grow together, so one index fits both.
uint32_t TweenSystem::TakeSlot() {
    if (free_.empty()) {
        hot_.emplace_back();
        cold_.emplace_back();
        return static_cast<uint32_t>(hot_.size() - 1);
    }
    uint32_t index = free_.back();
    free_.pop_back();
    return index;
}

// The pointer is only good until hot_ grows, so use it before running a callable or adding an
// animation.
TweenSystem::Hot* TweenSystem::Find(uint32_t index, uint32_t generation) {
    if (index >= hot_.size()) return nullptr;
    Hot& t = hot_[index];
    return cold_[index].generation == generation && Live(t) ? &t : nullptr;
}

void TweenSystem::Kill(Object* target, bool complete) {
    if (!target) return;
    // Animations that completion callbacks start on the same target are left running.
    uint64_t before = nextSerial_;
    for (uint32_t i = 0; i < hot_.size(); ++i) {
        const Hot& t = hot_[i];
        // A callback may reuse a free slot further along, so position cannot tell new animations
        // from old; the serial can.
        if (Live(t) && t.serial < before && cold_[i].target.Get() == target) Stop(i, complete);
    }
}

void TweenSystem::Advance(float deltaTime) {
    // Animations made during this pass first move in the next one. Indexing, as callbacks may
    // add slots (Kill does the same).
    uint64_t before = nextSerial_;
    // A callback may destroy objects mid-pass, so the flag is read at every step.
    for (uint32_t i = 0; i < hot_.size(); ++i) {
        if (i + kPrefetchAhead < hot_.size()) Prefetch(hot_[i + kPrefetchAhead].transform);
        Hot& t = hot_[i];
        // The serial test also keeps an animation that already received carried time from getting
        // this whole frame on top.
        if (!Live(t) || t.serial >= before) continue;
        if (checkTargets_ && !TargetAlive(i)) {
            End(i);
            continue;
        }
        t.clock += deltaTime;
        if (!StepRunningTransform(t)) Step(i);
    }
}

// Most animations on most frames: a transform value on its way, written straight.
inline bool TweenSystem::StepRunningTransform(Hot& t) {
    // This path runs no callables, so the reference to the slot stays good throughout. It leaves
    // waiting animations and those with callables to Step.
    if (t.state != State::Running || !t.transform) return false;
    double run = t.clock - t.delay;
    // The final frame goes to Step too, as completion may run a callback. Before that, 1 second
    // into a 4 second animation gives 0.25 as input to the easing curve.
    if (run + kSlack >= t.duration) return false;
    float k = Evaluate(t.ease, static_cast<float>(run * t.perSecond));
    Write(*t.transform, t.field, Lerp(t.from, t.to, k));
    return true;
}

void TweenSystem::Sweep() {
    // Nothing ended and nothing was destroyed: every slot is as it was.
    if (!sweepNeeded_ && !checkTargets_) return;
    // Dead targets are ended before the freeing pass below, so their slots are released in this
    // same sweep.
    for (uint32_t i = 0; i < hot_.size(); ++i)
        if (Live(hot_[i]) && !TargetAlive(i)) End(i);
    // Every target left is alive, and at the end of the frame nothing waits to be destroyed.
    checkTargets_ = false;
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    for (uint32_t i = 0; i < hot_.size(); ++i) {
        Hot& t = hot_[i];
        if (t.state != State::Ended) continue;
        // Dropping the callables now releases whatever they captured.
        Cold& c = cold_[i];
        c.track = {};
        // Cleared so that an unused callback, as after a plain kill, cannot pass to the slot's
        // next animation.
        c.onComplete = nullptr;
        c.target.Reset();
        c.object.Reset();
        t.transform = nullptr;
        t.state = State::Free;
        free_.push_back(i);
    }
}

bool TweenSystem::TargetAlive(uint32_t index) const {
    const Cold& c = cold_[index];
    GameObject* object = c.object.Get();
    // A transform animation writes through a plain pointer, so its object has to exist and be
    // unmarked. Other targets may have no game object at all, so for them a null object passes.
    if (hot_[index].field != TransformField::None) return object && !object->IsDestroyed();
    if (!c.target) return false;
    return !object || !object->IsDestroyed();
}

// The rest: waiting out the delay, starting, completing, and the callables. The clock has moved.
void TweenSystem::Step(uint32_t index) {
    Hot& t = hot_[index];
    // With a delay of 0.1, a clock of 0.0999999 already starts the animation instead of losing a
    // frame to rounding.
    if (t.clock + kSlack < t.delay) return;
    if (t.state == State::Waiting) {
        Start(index);
        if (hot_[index].state != State::Running) return;  // the getter ended it
    }
    // The getter may have added animations and made hot_ reallocate, which would leave t dangling.
    Hot& running = hot_[index];
    // With delay 0.5, duration 1 and clock 1.6, run is 1.1: the animation completes and 0.1
    // seconds are left for what its callback starts. The clamp covers an end reached only through
    // the slack, where the difference is slightly negative.
    double run = running.clock - running.delay;
    if (run + kSlack >= running.duration)
        return Complete(index, static_cast<float>(std::max(0.0, run - running.duration)));
    Set(index, Evaluate(running.ease, static_cast<float>(run * running.perSecond)), false);
}

void TweenSystem::Start(uint32_t index) {
    Hot& t = hot_[index];
    // Set before the getter runs; if the getter kills this animation, setting it afterwards would
    // overwrite Ended and revive it.
    t.state = State::Running;
    if (t.field != TransformField::None) {
        // Reading here and not at creation makes a delayed animation begin from wherever the
        // target is by then.
        t.from = Read(*t.transform, t.field);
        return;
    }
    std::visit(
        [](auto& track) {
            // The empty alternative has no getter, so the call must be compiled out for it.
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>)
                track.from = track.get();
        },
        cold_[index].track);
}

// k is the progress along the curve; at the end the end value is set exactly.
void TweenSystem::Set(uint32_t index, float k, bool end) {
    const Hot& t = hot_[index];
    if (t.field != TransformField::None) {
        Write(*t.transform, t.field, end ? t.to : Lerp(t.from, t.to, k));
        return;
    }
    std::visit(
        [k, end](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>)
                track.set(end ? track.to : Lerp(track.from, track.to, k));
        },
        cold_[index].track);
}

// The slot keeps its contents until Sweep, so a callable that ends its own animation is safe.
void TweenSystem::End(uint32_t index) {
    sweepNeeded_ = true;
    hot_[index].state = State::Ended;
    // Raising the generation turns every existing handle inactive at once, although the slot is
    // not free yet.
    ++cold_[index].generation;
}

void TweenSystem::Stop(uint32_t index, bool complete) {
    // A target that is gone cannot take the end value, so even a completing stop ends without
    // setter or callback.
    if (complete && TargetAlive(index))
        Complete(index, 0);
    else
        End(index);
}

void TweenSystem::Complete(uint32_t index, float unusedTime) {
    // Ended first, so that the setter or callback cannot finish it a second time.
    End(index);
    Set(index, 1, true);
    // Taken out of the slot so that it runs from a local and its captures are released on return.
    std::function<void()> callback = std::exchange(cold_[index].onComplete, nullptr);
    if (!callback) return;
    // Callbacks can nest: one may kill another animation with completion, whose callback then runs
    // with a carry of 0. Restoring the outer value lets the first callback go on crediting its own
    // leftover time.
    float outer = std::exchange(carry_, unusedTime);
    callback();
    carry_ = outer;
}

// ---- the facade ------------------------------------------------------------------------------

TweenHandle Tweens::Move(GameObject* object, Vec3 to, float duration) {
    return Current().AddTransform(object, TransformField::Position, to, duration);
}

TweenHandle Tweens::LocalMove(GameObject* object, Vec3 to, float duration) {
    return Current().AddTransform(object, TransformField::LocalPosition, to, duration);
}

// Degrees are blended as plain numbers, with no shortest way round: 350 to 10 turns back by 340.
TweenHandle Tweens::Rotate(GameObject* object, float toDegrees, float duration) {
    return Current().AddTransform(object, TransformField::Rotation, {toDegrees, 0, 0}, duration);
}

TweenHandle Tweens::Scale(GameObject* object, Vec3 to, float duration) {
    return Current().AddTransform(object, TransformField::LocalScale, to, duration);
}

TweenHandle Tweens::Float(Object* target, std::function<float()> get,
                          std::function<void(float)> set, float to, float duration) {
    return Current().Add<float>(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tweens::Vector(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                           Vec3 to, float duration) {
    return Current().Add<Vec3>(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tweens::ColorTo(Object* target, std::function<Color()> get,
                            std::function<void(Color)> set, Color to, float duration) {
    return Current().Add<Color>(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tweens::Fade(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                         float toAlpha, float duration) {
    // Both closures need the getter, so it is copied into each and not moved. It runs once at the
    // start and again before each write, so it should be cheap and free of side effects.
    auto alpha = [get] { return get().a; };
    auto setAlpha = [get, set](float a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return Float(target, alpha, setAlpha, toAlpha, duration);
}

// Matches the pointer given at creation: an animation made on a component is not ended by passing
// its game object.
void Tweens::Kill(Object* target, bool complete) {
    Current().Kill(target, complete);
}

}  // namespace platform
