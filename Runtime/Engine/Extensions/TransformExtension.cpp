#include "Runtime/Engine/Extensions/TransformExtension.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

using Vantor::Bounds;
using Vantor::Object;
using Vantor::Quaternion;
using Vantor::Transform;
using Vantor::Vector3;

namespace {

bool Live(const Transform* transform) { return Object::IsAlive(transform); }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float ScaleAxis(float value, float scale) {
    constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    if (scale > 0.0f) return value / std::max(scale, epsilon);
    if (scale < 0.0f) return value / std::min(scale, -epsilon);
    return 0.0f;  // zero or NaN
}

void SetLayer(Transform* transform, int32_t layer) {
    transform->sceneObject()->SetLayer(layer);
    for (int32_t i = transform->childCount() - 1; i >= 0; --i) SetLayer(transform->GetChild(i), layer);
}

void SetLayer(Transform* transform, int32_t layer, int32_t compare) {
    if (transform->sceneObject()->layer() != compare) return;
    transform->sceneObject()->SetLayer(layer);
    for (int32_t i = transform->childCount() - 1; i >= 0; --i) SetLayer(transform->GetChild(i), layer, compare);
}

}  // namespace

void TransformExtension::ExtLocalRotation(Transform* transform, Quaternion rotation) {
    if (Live(transform)) transform->SetLocalRotation(rotation);
}

Vector3 TransformExtension::ExtWorldPosition(const Transform* transform) {
    return Live(transform) ? transform->position() : Vector3::zero;
}

Quaternion TransformExtension::ExtWorldRotation(const Transform* transform) {
    return Live(transform) ? transform->rotation() : Quaternion::identity;
}

Vector3 TransformExtension::ExtWorldScale(const Transform* transform) {
    return Live(transform) ? transform->lossyScale() : Vector3::one;
}

Vector3 TransformExtension::ExtTransformPositionWorldToLocal(const Transform* transform, Vector3 position) {
    return Live(transform) ? transform->InverseTransformPoint(position) : Vector3::zero;
}

Quaternion TransformExtension::ExtTransformRotationWorldToLocal(const Transform* transform, Quaternion rotation) {
    if (!Live(transform)) return Quaternion::identity;
    return rotation * Quaternion::Inverse(transform->rotation());
}

Vector3 TransformExtension::ExtTransformScaleWorldToLocal(const Transform* transform, Vector3 scale) {
    if (!Live(transform)) return Vector3::one;
    Vector3 world = transform->lossyScale();
    return {ScaleAxis(scale.x, world.x), ScaleAxis(scale.y, world.y), ScaleAxis(scale.z, world.z)};
}

Vector3 TransformExtension::ExtRelativePosition(const Transform* transform, const Transform* other) {
    return ExtTransformPositionWorldToLocal(transform, ExtWorldPosition(other));
}

Quaternion TransformExtension::ExtRelativeRotation(const Transform* transform, const Transform* other) {
    return ExtTransformRotationWorldToLocal(transform, ExtWorldRotation(other));
}

Vector3 TransformExtension::ExtRelativeScale(const Transform* transform, const Transform* other) {
    return ExtTransformScaleWorldToLocal(transform, ExtWorldScale(other));
}

void TransformExtension::ExtSetParent(Transform* transform, Transform* parent, bool worldPositionStays) {
    if (!Live(transform)) return;
    if (!Live(parent)) parent = nullptr;
    if (transform->parent() != parent) transform->SetParent(parent, worldPositionStays);
}

void TransformExtension::ExtSetLocal(Transform* transform, Vector3 position) {
    ExtSetLocal(transform, position, Quaternion::identity, Vector3::one);
}

void TransformExtension::ExtSetLocal(Transform* transform, Vector3 position, Quaternion rotation) {
    ExtSetLocal(transform, position, rotation, Vector3::one);
}

void TransformExtension::ExtSetLocal(Transform* transform, Vector3 position, Quaternion rotation, Vector3 scale) {
    if (!Live(transform)) return;
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
}

void TransformExtension::ExtResetLocal(Transform* transform) {
    ExtSetLocal(transform, Vector3::zero, Quaternion::identity, Vector3::one);
}

void TransformExtension::ExtResetLocal(Transform* transform, Transform* parent) {
    ExtSetParent(transform, parent, false);
    ExtResetLocal(transform);
}

void TransformExtension::ExtSetWorld(Transform* transform, Vector3 position, Quaternion rotation) {
    if (!Live(transform)) return;
    transform->SetPosition(position);
    transform->SetRotation(rotation);
}

Bounds TransformExtension::ExtTransformBounds(const Transform* transform, Bounds bounds) {
    if (!Live(transform)) return Bounds();
    Bounds world;
    world.center = transform->TransformPoint(bounds.center);
    world.extents = Abs(transform->TransformVector(bounds.extents * 2.0f)) * 0.5f;
    return world;
}

Bounds TransformExtension::ExtInverseTransformBounds(const Transform* transform, Bounds bounds) {
    if (!Live(transform)) return Bounds();
    Bounds local;
    local.center = transform->InverseTransformPoint(bounds.center);
    local.extents = Abs(transform->InverseTransformVector(bounds.extents * 2.0f)) * 0.5f;
    return local;
}

void TransformExtension::ExtDestroyChild(Transform* transform) {
    if (!Live(transform)) return;
    for (int32_t i = transform->childCount() - 1; i >= 0; --i)
        if (Transform* child = transform->GetChild(i)) Object::Destroy(child->sceneObject());
}

std::string TransformExtension::ExtGetPath(const Transform* transform) {
    if (!Live(transform)) return "";
    std::vector<const Transform*> chain;
    for (const Transform* at = transform; at != nullptr; at = at->parent()) chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) path += "/";
        path += (*it)->sceneObject()->name();
    }
    return path;
}

void TransformExtension::ExtSetLayerRecursively(Transform* transform, int32_t layer) {
    if (Live(transform)) SetLayer(transform, layer);
}

void TransformExtension::ExtSetLayerRecursively(Transform* transform, int32_t layer, int32_t compare) {
    if (Live(transform)) SetLayer(transform, layer, compare);
}

void TransformExtension::ExtSetLayerRecursively(Transform* transform, const Transform* other) {
    if (Live(transform) && Live(other)) SetLayer(transform, other->sceneObject()->layer());
}

}  // namespace Quorvik::Engine
