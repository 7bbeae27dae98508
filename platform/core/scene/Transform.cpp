/*
 * Stores position, rotation and scale relative to the parent, and works out world values on demand
 * by walking up the parent links held by the owning GameObject. Nothing is cached here, so a
 * change to an ancestor shows at the next read, and a read costs more the deeper the object sits.
 * The setters turn a world value into the parent's space, and SetParent changes the links that
 * these walks follow.
 */
#include "platform/core/scene/SceneHost.h"

namespace engine {

namespace {
// The conjugate, which equals the inverse only for a unit quaternion.
Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
// An axis with zero scale gives 0 instead of an infinity; the original value along it cannot be
// recovered.
Vec3 Divide(Vec3 a, Vec3 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0}; }
}  // namespace

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

Vec3 Transform::TransformPoint(Vec3 local) const { return position() + rotation() * Vec3::Scale(lossyScale(), local); }

// Undoes TransformPoint in reverse order: offset, then rotation, then scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Divide(Inverse(rotation()) * (world - position()), lossyScale());
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    localRotation = p ? Inverse(p->rotation()) * world : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

void Transform::Rotate(float xDeg, float yDeg, float zDeg) {
    localRotation = localRotation * Quat::Euler(xDeg, yDeg, zDeg);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *owner_;
    GameObject* target = newParent ? newParent->owner_ : nullptr;
    if (target == self.parent_) return;
    for (GameObject* p = target; p; p = p->parent_) {
        if (p == &self) return;  // an object cannot become its own descendant
    }
    // Read before the links change, since these getters go through the current parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (self.parent_) std::erase(self.parent_->children_, &self);
    self.parent_ = target;
    if (target) target->children_.push_back(&self);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale = newParent ? Divide(worldScale, newParent->lossyScale()) : worldScale;
    }
    // Taken before RefreshActive, so that only a change from inactive to active reaches
    // OnActivated. An object with no parent is refreshed as if under an active one.
    const bool wasActive = self.activeInHierarchy_;
    self.RefreshActive(target ? target->activeInHierarchy_ : true);
    if (!wasActive && self.activeInHierarchy_ && SceneHost::Exists()) SceneHost::OnActivated(self);
}

std::size_t Transform::childCount() const { return owner_->children_.size(); }

void Transform::SetAsLastSibling() {
    GameObject* parent = owner_->parent_;
    if (!parent) return;
    std::erase(parent->children_, owner_);
    parent->children_.push_back(owner_);
}

Transform& Transform::GetChild(std::size_t index) const { return owner_->children_.at(index)->transform_; }

// Goes down one level per segment, the first child of equal names winning: "a/b" looks for a, then
// for b under it. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = owner_;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children_) {
            if (child->name == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(&current->transform_);
}

}  // namespace engine
