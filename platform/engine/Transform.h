/*
 * Stores a local placement and the links of the object tree, and derives world values from them on
 * request. The world setters convert back to local values through the parent, so no cached matrix
 * can go stale. Links are raw pointers: destroying a transform frees neither its parent nor its
 * children. SetParent and detach change both sides of a link together.
 */
#pragma once
// Placement of a game object: local position, rotation and scale under an optional parent,
// with ordered children.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    // Throws std::out_of_range for an index outside the list, a negative one included, as it
    // converts to a huge unsigned value.
    Transform* GetChild(int i) const { return children_.at(i); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Any number beyond the child count would do, since SetSiblingIndex clamps it to the end.
    void SetAsLastSibling() { SetSiblingIndex(int(1 << 30)); }
    Transform* Find(const std::string& childName) const;  // direct child by exact name

    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalRotation(Quat q) { localRotation_ = q; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    // The delta is along world axes, whatever the object's own rotation or its parent's.
    void Translate(Vec3 delta) { setPosition(position() + delta); }
    // Multiplying on the right turns the object about its own axes as they stand now, not the
    // parent's.
    void Rotate(Vec3 eulerDegrees) { localRotation_ = localRotation_ * Quat::Euler(eulerDegrees); }
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::up());

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }

private:
    friend class Engine;
    friend class GameObject;
    void detach();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
