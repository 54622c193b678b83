#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {

class Engine;

// A named, tagged node of the scene with a transform and the components it owns. Objects are made
// by the engine (Engine::CreateObject or Instantiate) and destroyed through Engine::Destroy.
class GameObject : public Object {
    // What the frame passes read comes first: the flags and the transform's values share the
    // object's first cache line; the names come last.
    bool activeSelf_ = true;
    bool inWorld_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    bool doomed_ = false;  // being freed in this destruction pass

public:
    GameObject(Engine& engine, std::string objectName);
    ~GameObject() override;

    Transform transform{this};
    std::string name;
    std::string tag = "Untagged";

    Engine& GetEngine() const { return *engine_; }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyPending_; }
    bool InWorld() const { return inWorld_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->phases_ = Component::PhasesOf<T>();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform.Children())
            if (auto* t = child->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (auto* c = t->gameObject->GetComponent<T>()) return c;
        return nullptr;
    }
    const RecycledVector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Lookups over the whole current world, as the game asks for them.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (Transform* child : transform.Children())
            child->gameObject->CollectInChildren<T>(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();

    Engine* engine_;
    RecycledVector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->template GetComponent<T>();
}

// Inline: components reach their transform every frame.
inline Transform& Component::transform() const {
    return gameObject->transform;
}
inline Engine& Component::GetEngine() const {
    return gameObject->GetEngine();
}

}  // namespace platform
