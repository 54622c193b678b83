#include "platform/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"

namespace platform {
namespace {
// A frame that lands on an end within float rounding counts as reaching it.
constexpr double kSlack = 1e-6;

GameObject* ObjectOf(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) return object;
    if (auto* component = dynamic_cast<Component*>(target)) return component->gameObject;
    return nullptr;
}

TweenSystem& Current() {
    return *Engine::Current().tweens;
}

template <class T>
TweenHandle OnTransform(GameObject* object, T (*get)(const Transform&), void (*set)(Transform&, T),
                        T to, float duration) {
    if (!object) return {};
    // The animation never calls these once the object is gone, so the raw pointer is safe.
    Transform* transform = &object->transform;
    return Current().Add<T>(
        object, [=] { return get(*transform); }, [=](T value) { set(*transform, value); }, to,
        duration);
}
}  // namespace

// ---- handles ---------------------------------------------------------------------------------

TweenHandle TweenHandle::SetEase(Ease ease) {
    if (auto* t = system_ ? system_->Find(index_, generation_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) {
    auto* t = system_ ? system_->Find(index_, generation_) : nullptr;
    if (t && t->state == TweenSystem::State::Waiting) t->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* t = system_ ? system_->Find(index_, generation_) : nullptr)
        t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto* t = system_ ? system_->Find(index_, generation_) : nullptr)
        system_->Stop(*t, complete);
}

bool TweenHandle::IsActive() const {
    return system_ && system_->Find(index_, generation_);
}

// ---- the system ------------------------------------------------------------------------------

template <class T>
TweenHandle TweenSystem::Add(Object* target, std::type_identity_t<std::function<T()>> get,
                             std::type_identity_t<std::function<void(T)>> set, T to,
                             float duration) {
    uint32_t index = TakeSlot();
    Tween& t = tweens_[index];
    t.track = TweenTrack<T>{std::move(get), std::move(set), T{}, to};
    t.target = target;
    t.object = ObjectOf(target);
    t.clock = carry_;
    t.delay = 0;
    t.duration = std::max(duration, 0.0f);
    t.serial = nextSerial_++;
    t.ease = Ease::OutQuad;
    t.state = State::Waiting;
    return {this, index, t.generation};
}

template TweenHandle TweenSystem::Add<float>(Object*, std::function<float()>,
                                             std::function<void(float)>, float, float);
template TweenHandle TweenSystem::Add<Vec3>(Object*, std::function<Vec3()>,
                                            std::function<void(Vec3)>, Vec3, float);
template TweenHandle TweenSystem::Add<Color>(Object*, std::function<Color()>,
                                             std::function<void(Color)>, Color, float);

uint32_t TweenSystem::TakeSlot() {
    if (free_.empty()) {
        tweens_.emplace_back();
        return static_cast<uint32_t>(tweens_.size() - 1);
    }
    uint32_t index = free_.back();
    free_.pop_back();
    return index;
}

TweenSystem::Tween* TweenSystem::Find(uint32_t index, uint32_t generation) {
    if (index >= tweens_.size()) return nullptr;
    Tween& t = tweens_[index];
    return t.generation == generation && Live(t) ? &t : nullptr;
}

void TweenSystem::Kill(Object* target, bool complete) {
    if (!target) return;
    // Animations that completion callbacks start on the same target are left running.
    uint64_t before = nextSerial_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (Live(t) && t.serial < before && t.target.Get() == target) Stop(t, complete);
    }
}

void TweenSystem::Advance(float deltaTime) {
    // Animations made during this pass first move in the next one. Indexing, not iterators, as
    // callbacks may add slots (Kill does the same).
    uint64_t before = nextSerial_;
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (Live(tweens_[i]) && tweens_[i].serial < before) Step(tweens_[i], deltaTime);
}

void TweenSystem::Sweep() {
    // Nothing ended and nothing was destroyed: every slot is as it was.
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    for (uint32_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (Live(t) && !TargetAlive(t)) End(t);
        if (t.state != State::Ended) continue;
        // Dropping the callables now releases whatever they captured.
        t.track = {};
        t.onComplete = nullptr;
        t.target.Reset();
        t.object.Reset();
        t.state = State::Free;
        free_.push_back(i);
    }
}

bool TweenSystem::TargetAlive(const Tween& t) const {
    if (!t.target) return false;
    GameObject* object = t.object.Get();
    return !object || !object->IsDestroyed();
}

void TweenSystem::Step(Tween& t, float deltaTime) {
    if (!TargetAlive(t)) return End(t);
    t.clock += deltaTime;
    if (t.clock + kSlack < t.delay) return;
    if (t.state == State::Waiting) {
        t.state = State::Running;
        std::visit([](auto& track) { track.from = track.get(); }, t.track);
        if (t.state != State::Running) return;  // the getter ended it
    }
    double run = t.clock - t.delay;
    if (run + kSlack >= t.duration)
        return Complete(t, static_cast<float>(std::max(0.0, run - t.duration)));
    float k = Evaluate(t.ease, static_cast<float>(run / t.duration));
    std::visit([k](auto& track) { track.set(Lerp(track.from, track.to, k)); }, t.track);
}

// The slot keeps its contents until Sweep, so a callable that ends its own animation is safe.
void TweenSystem::End(Tween& t) {
    sweepNeeded_ = true;
    t.state = State::Ended;
    ++t.generation;
}

void TweenSystem::Stop(Tween& t, bool complete) {
    if (complete && TargetAlive(t))
        Complete(t, 0);
    else
        End(t);
}

void TweenSystem::Complete(Tween& t, float unusedTime) {
    // Ended first, so that the setter or callback cannot finish it a second time.
    End(t);
    std::visit([](auto& track) { track.set(track.to); }, t.track);
    std::function<void()> callback = std::exchange(t.onComplete, nullptr);
    if (!callback) return;
    float outer = std::exchange(carry_, unusedTime);
    callback();
    carry_ = outer;
}

// ---- the facade ------------------------------------------------------------------------------

TweenHandle Tweens::Move(GameObject* object, Vec3 to, float duration) {
    return OnTransform<Vec3>(
        object, [](const Transform& t) { return t.Position(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); }, to, duration);
}

TweenHandle Tweens::LocalMove(GameObject* object, Vec3 to, float duration) {
    return OnTransform<Vec3>(
        object, [](const Transform& t) { return t.localPosition; },
        [](Transform& t, Vec3 v) { t.localPosition = v; }, to, duration);
}

TweenHandle Tweens::Rotate(GameObject* object, float toDegrees, float duration) {
    return OnTransform<float>(
        object, [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, float degrees) { t.SetRotation(degrees); }, toDegrees, duration);
}

TweenHandle Tweens::Scale(GameObject* object, Vec3 to, float duration) {
    return OnTransform<Vec3>(
        object, [](const Transform& t) { return t.localScale; },
        [](Transform& t, Vec3 v) { t.localScale = v; }, to, duration);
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
    auto alpha = [get] { return get().a; };
    auto setAlpha = [get, set](float a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return Float(target, alpha, setAlpha, toAlpha, duration);
}

void Tweens::Kill(Object* target, bool complete) {
    Current().Kill(target, complete);
}

}  // namespace platform
