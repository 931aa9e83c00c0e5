#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/quaternion.h"
#include "engine/objects/component.h"

namespace engine {

// Position, rotation and scale relative to a parent, and the ordered children. World values are
// derived from the chain of parents each time they are read.
//
// poseVersion() moves on whenever the world pose may have changed: a local value set to
// something new, here or on an ancestor, or a new parent. Whoever keeps a copy of a world pose
// (the physics) compares versions instead of walking the chain again.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as re-parenting in the editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a slash-separated path of names ("Canvas/Panel/Button").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    Transform& root();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
    }
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

    bool IsChildOf(const Transform& other) const;

    std::uint64_t poseVersion() const { return poseVersion_; }

private:
    friend class GameObject;
    friend class Application;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t poseVersion_ = 0;

    void StoreLocalRotation(Quaternion normalized);
    // The world pose of this transform and of everything under it may have changed.
    void PoseChanged();
};

}  // namespace engine
