/*
 * Keeps both sides of each parent link in step and converts between local and world placement by
 * walking up the parents on every call. Since local values are all that is stored, moving a parent
 * carries its descendants along with no update pass. The price is that a world getter costs more
 * the deeper the object sits.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, when size() is the last free slot: with three children, index 9
    // becomes 2.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

void Transform::detach() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // never make a cycle
    // World values are read before detach, while the old parent still defines them.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 gives 3. An axis the parent flattens to 0
        // cannot be divided out, so it takes the world value.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    gameObject_->onParentChanged();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::setPosition(Vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

// World rotation is parent * local, so the parent's inverse goes on the left; quaternion products
// do not commute.
void Transform::setRotation(Quat world) { localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world; }

void Transform::LookAt(Vec3 worldTarget, Vec3 up) { setRotation(Quat::LookRotation(worldTarget - position(), up)); }

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

}  // namespace engine
