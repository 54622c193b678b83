#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationPlayers.h"
#include "platform/DelayedCalls.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/RoutineScheduler.h"
#include "platform/Template.h"
#include "platform/Time.h"

namespace platform {

class AudioSystem;
class Input;
class Physics2D;
class PointerRouter;
class PrefStore;
class Services;
class TweenSystem;

// Draws a frame; the window front end provides one, headless runs have none.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Engine& engine) = 0;
};

using SceneBuilder = std::function<void(Engine&)>;

// The world and its frame loop. One engine is current at a time; game code reaches it through the
// static facades (Time, Input, Resources, GameObject::Find...) or through its components.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Current();
    static bool HasCurrent();

    // One frame of the given real length, in the order written in docs/ARCHITECTURE.md.
    void Step(float realDeltaTime);

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& recipe, Vec3 position, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& recipe, GameObject* parent = nullptr);
    void Destroy(GameObject* object, float delay = 0);
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }
    // Brackets the making of several objects that come to life together when the outermost
    // bracket closes (scene building and templates use it).
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);  // takes effect at the start of the next frame
    const std::string& ActiveScene() const { return activeScene_; }
    std::vector<std::string> SceneNames() const;

    TimeState time;
    RoutineScheduler routines;
    DelayedCalls delayedCalls;
    std::unique_ptr<TweenSystem> tweens;
    std::unique_ptr<Physics2D> physics;
    std::unique_ptr<Input> input;
    std::unique_ptr<PointerRouter> pointer;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<PrefStore> prefs;
    std::unique_ptr<Services> services;
    FrameRenderer* renderer = nullptr;
    // The player's text size: labels and world text are drawn this many times their own size,
    // labels no larger than their boxes hold (TextFit.h).
    float textScale = 1;

    // Animation players join this list while enabled.
    AnimationPlayers animation;

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* component);
    void EnterWorld(GameObject* object);
    void RefreshActivation(GameObject* object);
    void RefreshComponent(Component* component);
    void ApplySceneLoad();
    void StartPending();
    void FixedSteps();
    void UpdateAll();
    template <void (Component::*hook)()>
    void RunPhase(const std::vector<Component*>& list);
    void LateUpdateAll();
    void DestroyPending();
    void DestroyNow(const std::vector<GameObject*>& roots);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> startBatch_;
    std::vector<GameObject*> building_;
    std::vector<std::vector<GameObject*>> spareBatches_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroyBatch_;
    std::vector<GameObject*> doomedScratch_;
    std::vector<GameObject*> markScratch_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string pendingScene_;
    std::string activeScene_;
    int buildDepth_ = 0;
    uint64_t registered_ = 0;  // components added so far, for their start order
};

}  // namespace platform
