#include "Runtime/Engine/Extensions/SceneObjectExtension.h"

namespace Quorvik::Engine {

using Vantor::SceneObject;
using Vantor::Transform;

namespace {

template <typename Match>
Transform* Search(const Transform* parent, const Match& match) {
    for (int32_t i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        if (child == nullptr) continue;
        if (match(child->sceneObject()->name())) return child;
        if (Transform* deeper = Search(child, match)) return deeper;
    }
    return nullptr;
}

}  // namespace

void SceneObjectExtension::ExtSetActive(SceneObject* object, bool active) {
    if (Live(object) && object->activeSelf() != active) object->SetActive(active);
}

bool SceneObjectExtension::ExtActiveSelf(const SceneObject* object) { return Live(object) && object->activeSelf(); }

bool SceneObjectExtension::ExtActiveInHierarchy(const SceneObject* object) {
    return Live(object) && object->activeInHierarchy();
}

void SceneObjectExtension::ExtSetParent(SceneObject* object, Transform* parent, bool worldPositionStays) {
    if (Live(object)) TransformExtension::ExtSetParent(object->transform(), parent, worldPositionStays);
}

void SceneObjectExtension::ExtResetLocal(SceneObject* object, Transform* parent) {
    if (Live(object)) TransformExtension::ExtResetLocal(object->transform(), parent);
}

void SceneObjectExtension::ExtDestroyObject(SceneObject* object) { ObjectExtension::ExtDestroy(object, 0.0f); }

void SceneObjectExtension::ExtSetLayerRecursively(SceneObject* object, int32_t layer) {
    if (Live(object)) TransformExtension::ExtSetLayerRecursively(object->transform(), layer);
}

SceneObjectExtension::ChildRange SceneObjectExtension::ExtChild(const SceneObject* object) {
    return ChildRange(Live(object) ? object->transform() : nullptr);
}

Transform* SceneObjectExtension::ExtFindTransformInChildren(const SceneObject* object, std::string_view name) {
    if (!Live(object)) return nullptr;
    return Search(object->transform(), [name](const std::string& child) { return child == name; });
}

bool SceneObjectExtension::ExtTryFindTransformInChildren(const SceneObject* object, std::string_view name,
                                                         Transform*& result) {
    result = nullptr;
    if (!Live(object)) return false;
    result = Search(object->transform(), [name](const std::string& child) { return child.starts_with(name); });
    return result != nullptr;
}

bool SceneObjectExtension::ExtCompareLayer(const SceneObject* object, int32_t layer) {
    return Live(object) && object->layer() == layer;
}

bool SceneObjectExtension::ExtCompareTag(const SceneObject* object, std::string_view tag) {
    return Live(object) && object->CompareTag(tag);
}

bool SceneObjectExtension::ExtCompareScene(const SceneObject* object, const SceneObject* other) {
    return Live(object) && Live(other) && object->scene() == other->scene();
}

}  // namespace Quorvik::Engine
