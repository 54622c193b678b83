#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Recycler.h"

namespace platform {

class GameObject;

// Position, z rotation in degrees and scale relative to the parent; the world values are derived.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}

    GameObject* const gameObject;
    Vec3 localPosition;
    float localRotation = 0;  // degrees about z
    Vec3 localScale{1, 1, 1};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return parent_; }
    // Keeps the world position unless worldPositionStays is false (then the local values stay).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    const RecycledVector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    // "Root/Child/Grandchild", as the QA driver addresses objects.
    std::string Path() const;

private:
    void Detach();
    Transform* parent_ = nullptr;
    RecycledVector<Transform*> children_;
};

}  // namespace platform
