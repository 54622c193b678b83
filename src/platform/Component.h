#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Engine;

// Behaviour attached to a game object. The engine calls the virtual hooks in the frame order
// described in docs/ARCHITECTURE.md; a component never outlives its object.
class Component : public Object {
public:
    GameObject* gameObject = nullptr;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A press on this object's touch area (world) or on its widget (UI).
    virtual void OnPointerDown() {}
    // A short readout of the component's own state for the QA driver's inspect; empty for none.
    virtual std::string Describe() const { return ""; }

    Transform& transform() const;
    Engine& GetEngine() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines owned by this component; they end when it is destroyed or its object is
    // deactivated. Several routines may share a name; stopping by name stops all of them.
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    // Delayed calls on game time; they end with the component.
    void Invoke(std::string name, std::function<void()> call, float delay);
    void InvokeRepeating(std::string name, std::function<void()> call, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Named operations that animation events call on the components of the player's object.
    void BindEvent(std::string eventName, std::function<void()> handler);
    bool HandleEvent(const std::string& eventName);

    // The per-frame hooks a component type overrides, worked out when it is added, so that the
    // frame only calls components that have something to do in each pass.
    enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr uint8_t PhasesOf() {
        uint8_t phases = 0;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            phases |= kFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) phases |= kLateUpdate;
        return phases;
    }

private:
    friend class Engine;
    friend class GameObject;
    // The flags the frame passes read sit beside the object pointer, in the first cache line.
    uint8_t phases_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;            // OnEnable called and OnDisable not yet
    bool waitingToStart_ = false;  // in the engine's list of those to start
    uint64_t order_ = 0;           // when it was added, among all the engine's components
    struct EventBinding {
        std::string name;
        std::function<void()> handler;
    };
    std::vector<EventBinding> events_;
};

}  // namespace platform

// GameObject.h completes the component's templates.
#include "platform/GameObject.h"
