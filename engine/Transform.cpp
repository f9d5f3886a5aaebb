/*
 * Derives world values by walking up the parent chain, and keeps parent and child links matched
 * when an object moves in the tree. Only local values are stored, so a world pose is converted
 * through the current parent whenever it is read or set. Those walks end only because the chain
 * has no loop, which SetParent ensures.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace kestrava {

Vec3 Transform::LossyScale() const { return parent_ ? Scale(parent_->LossyScale(), localScale) : localScale; }

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation() * Scale(LossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 unrotated = Inverse(Rotation()) * (world - Position());
    const Vec3 s = LossyScale();
    // An axis scaled to 0 has lost its coordinate, so it gives 0 instead of dividing by zero.
    auto safeDiv = [](float v, float d) { return d == 0.0f ? 0.0f : v / d; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to something below it would close a loop.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Read before the parent changes, as both depend on it.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    owner_->world_->HierarchyChanged();
    // Only position and rotation are restored; localScale stays, so the world scale may change.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    owner_->RefreshActiveInHierarchy();
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name == head) {
            // Only the first child with a matching name is searched; a later sibling of the same
            // name is not tried.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

}  // namespace kestrava
