#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Vantor/Core/Component.h"
#include "Vantor/Math/Matrix4x4.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// Placement of a scene object and its place in the hierarchy (children in sibling order).
// Subclasses (an interface rectangle, say) are created with SceneObject::Create<T>.
class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local placement only.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) {
        localPosition_ = value;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) {
        localRotation_ = Quaternion::Normalize(value);
        MarkChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) {
        localScale_ = value;
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
        SetLocalPosition(position);
        SetLocalRotation(rotation);
    }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }
    // Per-axis product of the scales up the chain.
    Vector3 lossyScale() const;
    // Sets the local scale so that lossyScale becomes value (a zero parent axis gives 0).
    void SetLossyScale(Vector3 value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation) {
        SetPosition(position);
        SetRotation(rotation);
    }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }
    void Translate(Vector3 translation, bool relativeToSelf = true);
    void Rotate(Vector3 eulers, bool relativeToSelf = true);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    // The changed mark: set by every change of placement or parent, here or up the chain
    // (new transforms start marked); only the holder clears it.
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool value) { hasChanged_ = value; }

    Transform* parent() const { return parent_; }
    // Refused with a log line when parent is this transform or one of its descendants. The
    // behaviours below hear it before and after, the old and new parents' after.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    // Null (and a log line) for an index out of range.
    Transform* GetChild(int32_t index) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by path of names ("a/b"), each step among direct children.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

protected:
    // Around a change of parent, before the hierarchy messages go out.
    virtual void ParentChanging() {}
    virtual void ParentChanged() {}
    // Marks this transform and every descendant.
    void MarkChanged();

private:
    friend class SceneObject;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    bool hasChanged_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world matrix of the last read, until this or an ancestor changes.
    mutable Matrix4x4 world_;
    mutable bool worldValid_ = false;
};

}  // namespace Vantor
