/*
 * Keeps an object's own flags and components, and passes to the engine what concerns the whole
 * world: activation refreshes, component registration and lookups. An object is active only while
 * it and every ancestor are switched on, so a new flag or a new parent both end in a refresh once
 * the object is in the world.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (!t->gameObject->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the refresh, so that ActiveInHierarchy already gives the new answer during it.
    activeSelf_ = active;
    if (inWorld_) engine_->RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set before Register, because the component reaches its transform and
    // engine through it.
    raw->gameObject = this;
    components_.push_back(std::move(component));
    engine_->Register(raw);
}

void GameObject::OnParentChanged() {
    // Moving under an inactive parent (or out of one) changes what is live.
    if (inWorld_ && !destroyPending_) engine_->RefreshActivation(this);
}

GameObject* GameObject::Find(const std::string& name) {
    return Engine::Current().Find(name);
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return Engine::Current().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return Engine::Current().FindAllWithTag(tag);
}

}  // namespace platform
