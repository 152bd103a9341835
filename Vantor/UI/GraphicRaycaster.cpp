#include "Vantor/UI/GraphicRaycaster.h"

#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RectTransformUtility.h"

namespace Vantor {

namespace {

// Depth first in drawing order, so the last hit is the topmost.
void Walk(Transform* transform, Vector2 screen, const Camera* camera, SceneObject*& hit) {
    SceneObject* object = transform->sceneObject();
    if (object == nullptr || !object->activeInHierarchy()) return;
    if (const auto* group = object->GetComponent<CanvasGroup>(); group != nullptr && group->enabled() &&
                                                                  !group->blocksRaycasts())
        return;
    const auto* graphic = object->GetComponent<Graphic>();
    if (const auto* rect = dynamic_cast<const RectTransform*>(transform);
        rect != nullptr && graphic != nullptr && graphic->isActiveAndEnabled()) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
            rect->rect().Contains(local))
            hit = object;
    }
    for (int32_t i = 0; i < transform->childCount(); ++i) Walk(transform->GetChild(i), screen, camera, hit);
}

}  // namespace

SceneObject* GraphicRaycaster::Raycast(Vector2 screen) const {
    if (!isActiveAndEnabled()) return nullptr;
    SceneObject* hit = nullptr;
    if (Transform* start = root.get()) {
        Walk(start, screen, eventCamera.get(), hit);
        return hit;
    }
    for (SceneObject* object : SceneManager::GetActiveScene().GetRootObjects())
        Walk(object->transform(), screen, eventCamera.get(), hit);
    return hit;
}

}  // namespace Vantor
