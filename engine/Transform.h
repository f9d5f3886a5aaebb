#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace kestrava {

class GameObject;

// Where an object is: position, rotation and scale relative to its parent, and the world values
// derived from them. Every object has exactly one.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner_; }

    Vec3 localPosition = Vec3::Zero();
    Quat localRotation = Quat::Identity();
    Vec3 localScale = Vec3::One();

    // World position, rotation and scale (scale ignores rotation in the parent chain).
    // Inline: read and set many times a frame, most often on an object with no parent.
    Vec3 Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vec3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }
    void SetRotation(Quat world) {
        localRotation = NormalizeQuat(parent_ ? Inverse(parent_->Rotation()) * world : world);
    }
    Vec3 LossyScale() const;

    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }

    // The object's axes in world space.
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    // Turns the object so its forward axis points along `direction` (world up as up).
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }

    // Local point to world point and back; directions ignore position and scale.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    // Moves by `delta` in world space.
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    // Turns by Euler angles in degrees about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { localRotation = localRotation * Quat::Euler(eulerDegrees); }
    // Turns by `degrees` about a world axis through a world point, moving and turning the object.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    // Turns the object to face a world point, with world up as up.
    void LookAt(Vec3 worldPoint) { SetForward(worldPoint - Position()); }

    Transform* Parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return children_.at(index); }
    // A direct child by name, active or not; a path "a/b" descends.
    Transform* Find(std::string_view path) const;
    // Whether this is `other` or below it.
    bool IsChildOf(const Transform& other) const;
    Transform& Root();

private:
    friend class GameObject;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace kestrava
