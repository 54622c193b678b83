/*
 * Hands a component's requests to the engine, with the component itself as owner: enabling goes to
 * RefreshComponent, routines and delayed calls to the engine's own lists. Event bindings are the
 * exception, kept and run here by name.
 */
#include "platform/Component.h"

#include "platform/Engine.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not trigger another refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object in the world only the flag is recorded.
    if (gameObject && gameObject->InWorld()) GetEngine().RefreshComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    // This can be false while Enabled() is true, as it follows the OnEnable and OnDisable calls
    // and not the switch.
    return live_;
}

// Needs an attached object; a refused routine is dropped without any sign to the caller.
void Component::StartRoutine(std::string name, Routine routine) {
    // A routine cannot start on an object that is switched off.
    if (!gameObject->ActiveInHierarchy() || gameObject->IsDestroyed()) return;
    Engine& engine = GetEngine();
    engine.routines.Start(this, std::move(name), std::move(routine), engine.time.time);
}

void Component::StopRoutine(const std::string& name) {
    GetEngine().routines.Stop(this, name);
}
void Component::StopAllRoutines() {
    GetEngine().routines.StopAll(this);
}
bool Component::IsRoutineRunning(const std::string& name) const {
    return GetEngine().routines.IsRunning(this, name);
}

void Component::Invoke(std::string name, std::function<void()> call, float delay) {
    Engine& engine = GetEngine();
    // The due time is absolute: a delay of 0.5 asked for at time 12 falls due at 12.5. The 0
    // stands where InvokeRepeating passes its rate.
    engine.delayedCalls.Add(this, std::move(name), std::move(call), engine.time.time + delay, 0,
                            engine.routines.Epoch());
}

void Component::InvokeRepeating(std::string name, std::function<void()> call, float delay,
                                float rate) {
    Engine& engine = GetEngine();
    engine.delayedCalls.Add(this, std::move(name), std::move(call), engine.time.time + delay, rate,
                            engine.routines.Epoch());
}

void Component::CancelInvoke(const std::string& name) {
    GetEngine().delayedCalls.Cancel(this, name);
}
void Component::CancelInvoke() {
    GetEngine().delayedCalls.CancelAll(this);
}
bool Component::IsInvoking(const std::string& name) const {
    return GetEngine().delayedCalls.IsPending(this, name);
}

void Component::BindEvent(std::string eventName, std::function<void()> handler) {
    for (auto& e : events_)
        if (e.name == eventName) {
            // Rebinding replaces the handler, so a name is bound at most once and HandleEvent can
            // stop at its first match.
            e.handler = std::move(handler);
            return;
        }
    events_.push_back({std::move(eventName), std::move(handler)});
}

bool Component::HandleEvent(const std::string& eventName) {
    for (auto& e : events_)
        if (e.name == eventName) {
            e.handler();
            return true;
        }
    return false;
}

}  // namespace platform
