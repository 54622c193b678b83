#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/PointerRouter.h"
#include "platform/Prefetch.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/Tween.h"

namespace platform {
namespace {
Engine* current = nullptr;
}

Engine::Engine()
    : tweens(std::make_unique<TweenSystem>()),
      physics(std::make_unique<Physics2D>()),
      input(std::make_unique<Input>()),
      pointer(std::make_unique<PointerRouter>()),
      audio(std::make_unique<AudioSystem>()),
      prefs(std::make_unique<MemoryPrefStore>()),
      services(std::make_unique<Services>()) {
    current = this;
}

Engine::~Engine() {
    // Tear the world down while the subsystems the components talk to still exist.
    DestroyNow(Roots());
    objects_.clear();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::Step(float realDeltaTime) {
    current = this;
    ApplySceneLoad();                        // 1
    StartPending();                          // 2
    time.unscaledDeltaTime = realDeltaTime;  // 3
    time.unscaledTime += realDeltaTime;
    time.deltaTime = std::min(realDeltaTime, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    ++time.frameCount;
    FixedSteps();                 // 4
    pointer->Route(*this);        // 5
    routines.BeginUpdateEpoch();  // 6
    UpdateAll();
    services->PumpMainThread(realDeltaTime);  // 7
    routines.ResumeFrame(time.time);
    delayedCalls.RunDue(time.time, routines.Epoch());
    tweens->Advance(time.deltaTime);        // 8
    animation.Advance(time.deltaTime);      // 9
    LateUpdateAll();                        // 10
    if (renderer) renderer->Render(*this);  // 11
    routines.ResumeEndOfFrame();            // 12
    prefs->Flush();
    audio->Advance(realDeltaTime);
    DestroyPending();  // 13
    input->EndFrame();
}

void Engine::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    std::vector<GameObject*> leaving;
    for (GameObject* root : Roots())
        if (!root->persistent_) leaving.push_back(root);
    DestroyNow(leaving);
    activeScene_ = name;
    BeginBuild();
    scenes_.at(name)(*this);
    EndBuild();
}

// Components wait here from the moment they come alive, so that a frame never looks at the
// switched-off ones a pool keeps; they start in the order they were added, whatever the order
// they came alive in. Start may create components; those wait for the next frame. Both lists
// keep their storage.
void Engine::StartPending() {
    startBatch_.clear();
    startBatch_.swap(unstarted_);
    std::sort(startBatch_.begin(), startBatch_.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    for (Component* c : startBatch_) {
        c->waitingToStart_ = false;
        // One switched off again before its turn waits until it next comes alive.
        if (c->started_ || c->gameObject->doomed_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    startBatch_.clear();
}

void Engine::FixedSteps() {
    time.inFixedStep = true;
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-9) {
        time.fixedTime += time.fixedDeltaTime;
        RunPhase<&Component::FixedUpdate>(fixedUpdaters_);
        routines.ResumeFixedStep();
    }
    time.inFixedStep = false;
}

// Components made during a pass join it in the next frame. The hook is a template argument, so
// that each pass makes a plain virtual call.
template <void (Component::*hook)()>
void Engine::RunPhase(const std::vector<Component*>& list) {
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // The components, and once they have come their objects, are fetched ahead.
        if (i + kPrefetchAhead < count) Prefetch(list[i + kPrefetchAhead]);
        if (i + kPrefetchAhead / 2 < count) Prefetch(list[i + kPrefetchAhead / 2]->gameObject);
        Component* c = list[i];
        if (c->live_ && c->started_ && !c->gameObject->destroyPending_) (c->*hook)();
    }
}

void Engine::UpdateAll() {
    RunPhase<&Component::Update>(updaters_);
}

void Engine::LateUpdateAll() {
    RunPhase<&Component::LateUpdate>(lateUpdaters_);
}

// ---- objects ---------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    if (parent) object->transform.SetParent(&parent->transform, false);
    if (buildDepth_ > 0)
        building_.push_back(object);
    else
        EnterWorld(object);
    return object;
}

// Awake may build more, so the batch is taken out of the list; spare lists keep their storage,
// so that bringing a template to life allocates nothing once the game is warm.
void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> batch;
    if (!spareBatches_.empty()) {
        batch = std::move(spareBatches_.back());
        spareBatches_.pop_back();
    }
    batch.swap(building_);
    for (GameObject* object : batch) object->inWorld_ = true;
    for (GameObject* object : batch)
        if (!object->destroyPending_) RefreshActivation(object);
    batch.clear();
    spareBatches_.push_back(std::move(batch));
}

void Engine::EnterWorld(GameObject* object) {
    object->inWorld_ = true;
    RefreshActivation(object);
}

GameObject* Engine::Instantiate(const Template& recipe, Vec3 position, GameObject* parent) {
    if (!recipe) return nullptr;  // a template slot the content left empty makes nothing
    BeginBuild();
    GameObject* root = recipe.build(*this);
    if (root) {
        if (parent) root->transform.SetParent(&parent->transform, false);
        root->transform.SetPosition(position);
    }
    EndBuild();
    return root;
}

GameObject* Engine::Instantiate(const Template& recipe, GameObject* parent) {
    if (!recipe) return nullptr;
    BeginBuild();
    GameObject* root = recipe.build(*this);
    if (root && parent) root->transform.SetParent(&parent->transform, false);
    EndBuild();
    return root;
}

void Engine::Register(Component* component) {
    components_.push_back(component);
    if (component->phases_ & Component::kFixedUpdate) fixedUpdaters_.push_back(component);
    if (component->phases_ & Component::kUpdate) updaters_.push_back(component);
    if (component->phases_ & Component::kLateUpdate) lateUpdaters_.push_back(component);
    component->order_ = registered_++;
    if (component->gameObject->inWorld_) RefreshComponent(component);
}

void Engine::RefreshActivation(GameObject* object) {
    for (auto& c : object->components_) RefreshComponent(c.get());
    for (Transform* child : object->transform.Children())
        if (child->gameObject->inWorld_) RefreshActivation(child->gameObject);
}

void Engine::RefreshComponent(Component* c) {
    GameObject* object = c->gameObject;
    bool active = object->inWorld_ && object->ActiveInHierarchy() && !object->destroyPending_;
    if (active && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched its own object off.
        active = object->ActiveInHierarchy() && !object->destroyPending_;
    }
    bool shouldLive = active && c->enabled_;
    if (shouldLive && !c->live_) {
        c->live_ = true;
        if (!c->started_ && !c->waitingToStart_) {
            c->waitingToStart_ = true;
            unstarted_.push_back(c);
        }
        c->OnEnable();
    } else if (!shouldLive && c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    if (!active) routines.StopAll(c);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        timedDestroys_.push_back({object, time.time + delay});
        return;
    }
    // The whole subtree stops taking part in the frame at once.
    markScratch_.clear();
    CollectSubtree(object, markScratch_);
    for (GameObject* o : markScratch_) o->destroyPending_ = true;
    destroyQueue_.push_back(object);
    tweens->NoteDestruction();
}

void Engine::DestroyPending() {
    for (auto& t : timedDestroys_)
        if (t.object && t.due <= time.time) Destroy(t.object.Get());
    std::erase_if(timedDestroys_, [this](const TimedDestroy& t) {
        return !t.object || t.object->destroyPending_ || t.due <= time.time;
    });
    // OnDestroy handlers may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*>& batch = destroyBatch_;
        batch.clear();
        batch.swap(destroyQueue_);
        // A queued object may sit inside another queued subtree; only the outermost go in.
        std::erase_if(batch, [&batch](GameObject* o) {
            for (Transform* t = o->transform.Parent(); t; t = t->Parent())
                if (std::find(batch.begin(), batch.end(), t->gameObject) != batch.end())
                    return true;
            return false;
        });
        DestroyNow(batch);
    }
    routines.Sweep();
    tweens->Sweep();
}

void Engine::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const {
    out.push_back(object);
    for (Transform* child : object->transform.Children()) CollectSubtree(child->gameObject, out);
}

// Destroys whole subtrees in one pass, so tearing down a scene stays linear in its size. Routines
// and delayed calls of the destroyed components are dropped by the sweeps once their owners read
// null.
// The scratch lists keep their storage, so a frame that destroys objects allocates nothing.
void Engine::DestroyNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*>& doomed = doomedScratch_;
    doomed.clear();
    for (GameObject* root : roots) CollectSubtree(root, doomed);
    for (GameObject* o : doomed) o->destroyPending_ = o->doomed_ = true;
    for (GameObject* root : roots) root->transform.SetParent(nullptr, false);
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            Component* comp = c.get();
            if (comp->live_) {
                comp->live_ = false;
                comp->OnDisable();
            }
            if (comp->awoken_) comp->OnDestroy();
        }
    }
    auto gone = [](Component* c) { return c->gameObject->doomed_; };
    std::erase_if(components_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(unstarted_, gone);
    std::erase_if(startBatch_, gone);
    std::erase_if(building_, [](GameObject* o) { return o->doomed_; });
    // Children are detached first so that no transform points at a freed parent.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        (*it)->transform.SetParent(nullptr, false);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->doomed_; });
    routines.NoteDestruction();
    routines.Sweep();
    delayedCalls.DropOrphans();
    tweens->NoteDestruction();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = &object->transform;
    while (root->Parent()) root = root->Parent();
    root->gameObject->persistent_ = true;
}

GameObject* Engine::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name && o->inWorld_ && !o->destroyPending_ && o->ActiveInHierarchy())
            return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->inWorld_ && !o->destroyPending_ && o->ActiveInHierarchy())
            return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (o->tag == tag && o->inWorld_ && !o->destroyPending_ && o->ActiveInHierarchy())
            found.push_back(o.get());
    return found;
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform.Parent()) roots.push_back(o.get());
    return roots;
}

// ---- scenes ----------------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Line("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return;
    }
    pendingScene_ = name;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

}  // namespace platform
