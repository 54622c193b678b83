/*
 * Stores only local values and derives world ones by walking up the parents on each call, so
 * moving a parent needs no update of its children. Points are scaled, rotated, then shifted at
 * each level; the inverse undoes this from the root down. SetParent and Detach change parent_ and
 * the parent's children_ together, and the other methods rely on the two agreeing.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/GameObject.h"

namespace platform {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 p = Rotate(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// The parents' part is undone first because it was applied last.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto safe = [](float v, float s) { return s == 0 ? 0 : v / s; };
    return {safe(p.x, localScale.x), safe(p.y, localScale.y), safe(p.z, localScale.z)};
}

// An object's own scale and rotation do not move its origin, so only the parent's transform
// applies.
Vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    return localRotation + (parent_ ? parent_->Rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    if (parent_) {
        Vec3 p = parent_->LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The erase needs this to be in the list, which holds as long as parent_ is set.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which the
    // recursive world getters would never return.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before Detach, as both depend on the old parent.
    Vec3 world = Position();
    float worldRotation = Rotation();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Scale is not compensated: localScale stays, so the world size changes under a parent of
        // another scale.
        SetPosition(world);
        SetRotation(worldRotation);
    }
    gameObject->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. A negative or
// too large index means last.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    int last = static_cast<int>(siblings.size());
    if (index < 0 || index > last) index = last;
    siblings.insert(siblings.begin() + index, this);
}

// Each step takes the first child with the name and does not backtrack to a later namesake. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->gameObject->name == head) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

// The walk starts at this, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = gameObject->name;
    for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject->name + "/" + path;
    return path;
}

}  // namespace platform
