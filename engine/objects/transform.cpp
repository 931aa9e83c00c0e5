/*
 * Stores each pose relative to the parent and computes world values by recursing up the parent
 * chain, while changes travel down it: a setter that alters a local value calls PoseChanged, which
 * raises the version here and on every descendant. World setters convert into the parent's space
 * and store the result as local values, so they share that path. SetParent keeps the parent
 * pointer and the parent's child list in step.
 */
#include "engine/objects/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // A cycle would make every walk up the chain, such as root() or position(), endless.
    if (parent != nullptr && parent->IsChildOf(*this)) return;  // no cycles
    // World values come from the parent chain, so they have to be read before parent_ changes.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides the parent's scale out per axis: world scale 6 under a parent scale of 2 gives
        // local 3. An axis where the parent is 0 keeps the world value, which avoids dividing by
        // zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // Needed even when the setters above saw no change: localScale_ is written directly, and
    // without worldPositionStays the same local values mean a new world pose.
    PoseChanged();
    GameObject& go = gameObject();
    go.RefreshActiveInHierarchy();
    go.App().OnActiveChanged(go, wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Each round matches one name among direct children, first match in sibling order. An empty
    // path returns this transform, and "A/" finds the same child as "A".
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

namespace {

// Bit for bit, as far as a pose can tell: a zero that changed sign or a NaN counts as a change.
bool Same(float a, float b) {
    // 0 and -0 compare equal, hence the sign test; NaN never equals itself, so storing it raises
    // the version each time.
    return a == b && std::signbit(a) == std::signbit(b);
}
bool Same(Vector3 a, Vector3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}
bool Same(Quaternion a, Quaternion b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    bool same = Same(p, localPosition_);
    localPosition_ = p;
    if (!same) PoseChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    StoreLocalRotation(q.normalized());
}

// Expects a unit quaternion; both callers normalise first.
void Transform::StoreLocalRotation(Quaternion q) {
    bool same = Same(q, localRotation_);
    localRotation_ = q;
    if (!same) PoseChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    bool same = Same(s, localScale_);
    localScale_ = s;
    if (!same) PoseChanged();
}

void Transform::PoseChanged() {
    ++poseVersion_;
    for (Transform* child : children_) child->PoseChanged();
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the inverse of the parent's goes on the left.
    StoreLocalRotation(parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized()
                               : q.normalized());
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: unrotated, with scale 2 and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0).
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse, outermost parent first: (7,0,0) less 5 is 2, divided by 2
    // is 1. An axis scaled by 0 is left undivided.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    return {localScale_.x != 0 ? p.x / localScale_.x : p.x,
            localScale_.y != 0 ? p.y / localScale_.y : p.y,
            localScale_.z != 0 ? p.z / localScale_.z : p.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 dir = worldPoint - position();
    // A target practically at this position gives no direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
